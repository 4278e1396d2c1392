# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening a Debian package gets from dpkg-buildflags, for a build without a
# packager's flags: strong stack protector, _FORTIFY_SOURCE, full RELRO and PIE. Each
# flag is left out when the packager's own CXXFLAGS/LDFLAGS already set it, and all of
# them under the sanitizers (_FORTIFY_SOURCE and AddressSanitizer do not mix).

option(BREVANTO_HARDEN "Build with the hardening flags Debian uses, where the given flags do not already set them" ON)

function(brevanto_harden)
  if(NOT BREVANTO_HARDEN OR BREVANTO_SANITIZE OR BREVANTO_FUZZ)
    return()
  endif()
  # CMake seeds these from the environment's CXXFLAGS and LDFLAGS at the first configure.
  set(compile "${CMAKE_CXX_FLAGS}")
  set(link "${CMAKE_EXE_LINKER_FLAGS}")

  if(NOT compile MATCHES "-f(no-)?stack-protector")
    add_compile_options(-fstack-protector-strong)
  endif()
  # The fortified functions need the optimiser; a Debug build has none.
  if(NOT compile MATCHES "_FORTIFY_SOURCE")
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>
                        $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  endif()
  if(NOT link MATCHES "-z,?relro")
    add_link_options(-Wl,-z,relro)
  endif()
  if(NOT link MATCHES "-z,?now")
    add_link_options(-Wl,-z,now)
  endif()
  if(NOT compile MATCHES "-f(no-)?(pie|PIE)" AND NOT link MATCHES "-(no-)?pie")
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON PARENT_SCOPE)
  endif()
endfunction()

brevanto_harden()
