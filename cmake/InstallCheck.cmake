# Installs the build into a fresh prefix and starts the installed program headless there: it
# must find its module library, resources, run-time libraries and desktop module relative to itself.
# cmake -DBUILD=<build folder> -DPREFIX=<empty folder> [-DDESKTOP=<module file name>] -P InstallCheck.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
foreach(f bin/pexum lib/libpexum.so lib/pexum/velmar_db32U.DLL lib/pexum/velmar_ie32U.DLL
        share/pexum/resources/texts/de.json share/pexum/resources/menus/ALU_MENU_ORBALT.json
        share/pexum/INSTALL/T2D/VELMAR/SYSDATA/TarvoAluSystem.xml
        share/applications/pexum.desktop share/icons/hicolor/scalable/apps/pexum.svg)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
if(DESKTOP AND NOT EXISTS ${PREFIX}/lib/pexum/${DESKTOP})
  message(FATAL_ERROR "not installed: lib/pexum/${DESKTOP}")
endif()
file(STRINGS ${PREFIX}/share/applications/pexum.desktop exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=pexum")
  message(FATAL_ERROR "the desktop entry starts ${exec}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=PEXUM_RESOURCES XDG_DATA_HOME=${PREFIX}/home/data
                        XDG_CONFIG_HOME=${PREFIX}/home/config ${PREFIX}/bin/pexum --headless
                WORKING_DIRECTORY ${PREFIX} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out MATCHES "T_TreeView")
  message(FATAL_ERROR "the installed program did not start (${rc}): ${err}")
endif()
# The start offered the system entries shipped with the installation and recorded their stamp.
if(NOT EXISTS ${PREFIX}/home/config/pexum/LastAluSystemData.xml)
  message(FATAL_ERROR "the installed program did not offer its system entries: ${err}")
endif()
# The texts came from the installation: a key shows itself only where its text is missing.
if(out MATCHES "ALU_STAMMDATEN_ORBALT")
  message(FATAL_ERROR "the installed program found no texts")
endif()
# Without a display the desktop says so: the installed program found and loaded its module.
if(DESKTOP)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=PEXUM_RESOURCES --unset=DISPLAY --unset=WAYLAND_DISPLAY
                          --unset=QT_QPA_PLATFORM XDG_DATA_HOME=${PREFIX}/home/data XDG_CONFIG_HOME=${PREFIX}/home/config
                          ${PREFIX}/bin/pexum
                  WORKING_DIRECTORY ${PREFIX} OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 1 OR NOT err MATCHES "no display found")
    message(FATAL_ERROR "the installed program did not load its desktop module (${rc}): ${err}")
  endif()
endif()
message(STATUS "installed program started from ${PREFIX}")
