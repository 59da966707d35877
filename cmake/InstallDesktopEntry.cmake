# Runs at install time (install(SCRIPT)): installs the desktop entry with
# its Exec line naming the installed program by its full path, so that the
# desktop's menu starts it from any prefix, also one whose bin folder is not
# on the session's PATH. The prefix is the one of this install
# (`cmake --install --prefix`), not the one the build was configured with.
#
# Set before it runs: VANTREL_DESKTOP_ENTRY (the entry in the sources),
# VANTREL_DESKTOP_ENTRY_STAGING (a folder of the build tree),
# VANTREL_INSTALL_BINDIR and VANTREL_INSTALL_DATADIR (GNUInstallDirs' folders).

foreach(folder BINDIR DATADIR)
  set(full_${folder} "${VANTREL_INSTALL_${folder}}")
  if(NOT IS_ABSOLUTE "${full_${folder}}")
    set(full_${folder} "${CMAKE_INSTALL_PREFIX}/${full_${folder}}")
  endif()
endforeach()
set(program "${full_BINDIR}/vantrel")
cmake_path(NORMAL_PATH program)
if(program MATCHES "\n")
  message(FATAL_ERROR "The desktop entry cannot name a program whose path holds a line break: ${program}")
endif()
# The Exec key's own quoting: a path with a space or another reserved
# character goes in double quotes, in which ", `, $ and \ are escaped; % is
# doubled. Being a string value, the line escapes its backslashes once more.
set(exec "${program}")
string(REPLACE "%" "%%" exec "${exec}")
if(exec MATCHES "[ \t\"'\\\\><~|&;$*?#()`]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
string(REPLACE "\\" "\\\\" exec "${exec}")

file(READ "${VANTREL_DESKTOP_ENTRY}" entry)
string(REPLACE "\nExec=vantrel\n" "\nExec=${exec}\n" installed "${entry}")
if(installed STREQUAL entry)
  message(FATAL_ERROR "${VANTREL_DESKTOP_ENTRY} has no line Exec=vantrel")
endif()

# One staged copy per destination, so that installs to two prefixes at once
# (a test's and the user's) do not write the same file.
string(SHA1 destination "$ENV{DESTDIR}${program}")
set(staged "${VANTREL_DESKTOP_ENTRY_STAGING}/${destination}/vantrel.desktop")
file(WRITE "${staged}" "${installed}")
file(INSTALL DESTINATION "${full_DATADIR}/applications" TYPE FILE FILES "${staged}")
