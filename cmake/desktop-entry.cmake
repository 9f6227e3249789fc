# Writes the desktop entry VELTRANO_DESKTOP_ENTRY from VELTRANO_DESKTOP_TEMPLATE, whose Exec key starts
# VELTRANO_COMMAND. Run by the install, when the prefix is known.

# A prefix given relative to the working folder names the command by its full path all the same.
get_filename_component(exec "${VELTRANO_COMMAND}" ABSOLUTE)

# The Exec key's own quoting: a path with a reserved character goes in double quotes, inside which ",
# `, $ and \ take a backslash; then the value's string escapes double every backslash, and a % is doubled.
if(NOT exec MATCHES "^[A-Za-z0-9_./+,:=@-]+$")
    string(REPLACE "\\" "\\\\" exec "${exec}")
    string(REPLACE "\"" "\\\"" exec "${exec}")
    string(REPLACE "`" "\\`" exec "${exec}")
    string(REPLACE "$" "\\$" exec "${exec}")
    set(exec "\"${exec}\"")
endif()
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")

file(READ "${VELTRANO_DESKTOP_TEMPLATE}" entry)
string(REPLACE "@EXEC@" "${exec}" entry "${entry}")
file(WRITE "${VELTRANO_DESKTOP_ENTRY}" "${entry}")
