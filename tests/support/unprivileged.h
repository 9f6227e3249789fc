#pragma once

// Folder and file permissions stop writes only for a user who cannot override them. A test of what the
// program does with a read-only folder or file calls this in its initTestCase: started as root, as CI runs,
// the whole test process goes on as the user "nobody"; started by any other user, it goes on as that user.
// When root's rights cannot be given up, initTestCase fails and none of the cases runs.
//
// From then on the test reaches only what "nobody" may: its temporary folders must lie in a folder anyone
// may write to (the system's temporary folder, unless TMPDIR names another), and the sample data must be
// readable by anyone.
void runAsUnprivilegedUser();
