# What `cmake --install` puts where (GNUInstallDirs): the programs in bin,
# the delivered data korvidane-setup copies into a home directory in
# share/korvidane, the manual pages in share/man. The rules for every
# folder's programs stand here, by target name, so the install is read in
# one place; a build limited by KORV_PARTS installs what it built.
foreach(program korvidan korvchan xasm xasm01 xasm11 srecconv boardsim)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

if(DEFINED KORV_INSTALLED_SETUP)
  set(korv_data_source ${PROJECT_SOURCE_DIR}/data)
  install(PROGRAMS ${KORV_INSTALLED_SETUP} DESTINATION ${CMAKE_INSTALL_BINDIR})
  # boardgo is a utility a profile runs from the home's BIN, like xasm.
  if(EXISTS ${korv_data_source}/boardgo)
    install(PROGRAMS ${korv_data_source}/boardgo DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
  list(TRANSFORM KORV_DATA_FILES PREPEND ${korv_data_source}/ OUTPUT_VARIABLE korv_data_paths)
  install(FILES ${korv_data_paths} DESTINATION ${CMAKE_INSTALL_DATADIR}/korvidane)
endif()
if(TARGET help_files)
  install(FILES ${PROJECT_BINARY_DIR}/data/KORVIDAN.HLC ${PROJECT_BINARY_DIR}/data/KORVIDAN.IDX
          DESTINATION ${CMAKE_INSTALL_DATADIR}/korvidane)
endif()
if(TARGET man_pages)
  foreach(section 1 5)
    install(DIRECTORY ${KORV_MAN_BUILD_DIR}/man${section} DESTINATION ${CMAKE_INSTALL_MANDIR})
  endforeach()
endif()
