#pragma once

// Folder and file permissions stop writes only for a user who cannot override them. A test of what the
// program does with a read-only folder or file calls this before its first case (in initTestCase): started
// as root, as CI runs, the whole test process goes on as the user "nobody"; started by any other user, it
// goes on as that user. Fails the calling test function when root's rights cannot be given up.
//
// The test then reaches only what "nobody" may: its temporary folders (in the system's temporary folder) and
// the sample data must be readable and writable by anyone where the test needs them.
void runAsUnprivilegedUser();
