# SPDX-License-Identifier: GPL-3.0-or-later
# The two layers every subsystem is built in. A logic library computes over the program
# state with Qt Core and Gui only; a screen library turns events into calls of its logic
# and results into widget text. The build keeps them apart: a logic library, or a test of
# one, cannot include a widget header (the logic-only folder stops it) and cannot link a
# screen library (brevanto_check_layers refuses the configuration).

set(BREVANTO_LOGIC_GUARD ${CMAKE_CURRENT_LIST_DIR}/logic-only)
set_property(GLOBAL PROPERTY BREVANTO_LOGIC_TARGETS "")

# The program's own code: no text made from a plain char string without saying its
# encoding, no API Qt 6.4 deprecated, no narrowing conversion in a signal's connection.
set(BREVANTO_QT_STRICT QT_NO_CAST_FROM_ASCII QT_DISABLE_DEPRECATED_BEFORE=0x060400
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
function(brevanto_strict_qt target)
  target_compile_definitions(${target} PRIVATE ${BREVANTO_QT_STRICT})
endfunction()

# Applies the logic rule to an existing target (a library or a test).
function(brevanto_logic_only target)
  target_include_directories(${target} BEFORE PRIVATE ${BREVANTO_LOGIC_GUARD})
  set_property(GLOBAL APPEND PROPERTY BREVANTO_LOGIC_TARGETS ${target})
endfunction()

# brevanto_logic_library(NAME SOURCES... [LIBS ...])
function(brevanto_logic_library name)
  cmake_parse_arguments(L "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui ${L_LIBS})
  brevanto_logic_only(${name})
  brevanto_strict_qt(${name})
endfunction()

# brevanto_screen_library(NAME SOURCES... [LIBS ...]): the widgets come with it.
function(brevanto_screen_library name)
  cmake_parse_arguments(L "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  target_link_libraries(${name} PUBLIC brevanto_widgets ${L_LIBS})
  brevanto_strict_qt(${name})
endfunction()

# Every target a target links, directly or through its libraries.
function(_brevanto_linked target out)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(type ${current} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${current} LINK_LIBRARIES)
      get_target_property(ilinks ${current} INTERFACE_LINK_LIBRARIES)
      if(ilinks)
        list(APPEND links ${ilinks})
      endif()
    endif()
    if(links)
      foreach(link IN LISTS links)
        # $<LINK_ONLY:x> and the like name a target too.
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        list(APPEND queue ${link})
      endforeach()
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Call once all targets exist: no logic target may reach Qt Widgets or Print Support.
function(brevanto_check_layers)
  get_property(targets GLOBAL PROPERTY BREVANTO_LOGIC_TARGETS)
  foreach(target IN LISTS targets)
    _brevanto_linked(${target} linked)
    foreach(forbidden Qt6::Widgets Qt6::PrintSupport brevanto_widgets)
      if(forbidden IN_LIST linked)
        message(FATAL_ERROR "${target} is logic but links ${forbidden}: "
                            "link the subsystem's logic library instead of its screens.")
      endif()
    endforeach()
  endforeach()
endfunction()
