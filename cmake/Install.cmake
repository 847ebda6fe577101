# The installation: the program, the module library, the run-time libraries and the desktop module
# where the program looks for them (<bin>/../lib/pexum), the resources, help and system entries
# (<bin>/../share/pexum), and the desktop entry and icon in the XDG folders. Everything is found relative to the program.
include(GNUInstallDirs)
set(PEXUM_INSTALL_LIBDIR lib)
# Each file is linked once with the search path it keeps: libpexum where the installation puts
# it, then where the build does, both relative to the file. A path CMake rewrites at installation
# is padded with empty entries, which the loader takes for the working directory: a library of
# that name there would be loaded, and a file of that name that is none stops the start.
set(PEXUM_MODULE_BUILD_DIR ${CMAKE_BINARY_DIR}/module)
function(pexum_runtime_path target installed built_in)
  file(RELATIVE_PATH up ${built_in} ${PEXUM_MODULE_BUILD_DIR})
  set(built "$ORIGIN")
  if(up)
    set(built "$ORIGIN/${up}")
  endif()
  set(path "${installed}")
  if(NOT built STREQUAL installed)
    string(APPEND path ":${built}")
  endif()
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "${path}" BUILD_WITH_INSTALL_RPATH ON)
endfunction()
# libpexum needs only the system's libraries: it takes no search path of its own.
get_target_property(program_dir pexum_app BINARY_DIR)
pexum_runtime_path(pexum_app "$ORIGIN/../${PEXUM_INSTALL_LIBDIR}" ${program_dir})
install(TARGETS pexum_app RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS pexum LIBRARY DESTINATION ${PEXUM_INSTALL_LIBDIR})
foreach(plugin velmar_db velmar_ie)
  pexum_runtime_path(${plugin} "$ORIGIN/.." ${PEXUM_PLUGIN_DIR})
  install(TARGETS ${plugin} LIBRARY DESTINATION ${PEXUM_INSTALL_LIBDIR}/pexum)
endforeach()
# The desktop module beside the run-time libraries, where the installed program looks for it.
if(TARGET pexum_desktop)
  get_target_property(desktop_dir pexum_desktop LIBRARY_OUTPUT_DIRECTORY)
  pexum_runtime_path(pexum_desktop "$ORIGIN/.." ${desktop_dir})
  install(TARGETS pexum_desktop LIBRARY DESTINATION ${PEXUM_INSTALL_LIBDIR}/pexum)
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pexum/resources)
# The manual, where the build made one.
set(PEXUM_HELP_DIR "${CMAKE_BINARY_DIR}/help" CACHE PATH "The help documents to install")
install(DIRECTORY ${PEXUM_HELP_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pexum/help OPTIONAL)
# The system entries the start offers and System › import reads, in the system-data folder below the base.
install(FILES ${CMAKE_SOURCE_DIR}/host/sysdata/TarvoAluSystem.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/pexum/INSTALL/T2D/VELMAR/SYSDATA)
install(FILES ${CMAKE_SOURCE_DIR}/host/pexum.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/pictures/pexum.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
if(PEXUM_BUILD_TESTS)
  set(desktop "")
  if(TARGET pexum_desktop)
    set(desktop "$<TARGET_FILE_NAME:pexum_desktop>")
  endif()
  add_test(NAME InstalledProgramStartsFromItsFolder
           COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_BINARY_DIR}/install-check
                   -DDESKTOP=${desktop} -P ${CMAKE_SOURCE_DIR}/cmake/InstallCheck.cmake)
endif()
