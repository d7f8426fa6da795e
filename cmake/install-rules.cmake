include(GNUInstallDirs)

install(TARGETS scores RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT scores_Runtime)
