# Read by cpack before it makes a package. A Debian package gets its library dependencies (the Qt
# libraries among them) from dpkg-shlibdeps; without it CPack would make a package that installs
# on a computer without Qt, where the program cannot start. So the build stops here instead.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_DEBIAN_PACKAGE_SHLIBDEPS)
  cmake_policy(PUSH)
  cmake_policy(SET CMP0109 NEW)  # a program must be executable, as CPack's own search wants it
  find_program(VELARIS_DPKG_SHLIBDEPS dpkg-shlibdeps)
  cmake_policy(POP)
  if(NOT VELARIS_DPKG_SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps is missing, so the package would not depend on the Qt "
            "libraries the program needs. Install the package dpkg-dev "
            "(sudo apt install dpkg-dev) and run cpack again.")
  endif()
endif()
