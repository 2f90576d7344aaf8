# SPDX-License-Identifier: GPL-3.0-or-later
# morvent_forbid_includes(FILES file... FOLDERS folder... [NO_QT])
#
# Keeps a layer to what it may see: the configuration fails when one of FILES
# includes a header from one of FOLDERS (as "folder/..."), or a Qt header with
# NO_QT. Each file is a configure dependency, so an edit is checked on the next
# build.
function(morvent_forbid_includes)
  cmake_parse_arguments(L "NO_QT" "" "FILES;FOLDERS" ${ARGN})
  set(denied ${L_FOLDERS})
  list(TRANSFORM denied APPEND "/")
  if(L_NO_QT)
    list(APPEND denied Qt)
  endif()
  list(JOIN denied ", " denied)
  list(JOIN L_FOLDERS "|" any_folder)
  foreach(file IN LISTS L_FILES)
    get_filename_component(file ${file} ABSOLUTE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      set(bad "")
      if(any_folder AND line MATCHES "[<\"](${any_folder})/")
        set(bad "a header from ${CMAKE_MATCH_1}/")
      elseif(L_NO_QT AND line MATCHES "<Q[A-Za-z]*[/>]")
        set(bad "a Qt header")
      endif()
      if(bad)
        file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${file})
        string(STRIP "${line}" line)
        message(FATAL_ERROR "${name} includes ${bad} (${line}): its layer depends on none of: ${denied}.")
      endif()
    endforeach()
  endforeach()
endfunction()

# morvent_add_layers(folder...)
#
# Adds the layers under src/, given bottom up, and guards each: a source of one
# layer includes headers of its own layer and of the layers before it, never of
# one after it.
function(morvent_add_layers)
  set(above ${ARGN})
  foreach(layer IN LISTS ARGN)
    list(REMOVE_AT above 0)
    add_subdirectory(${layer})
    if(above)
      file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${layer}/*.h
           ${CMAKE_CURRENT_SOURCE_DIR}/${layer}/*.cpp)
      morvent_forbid_includes(FILES ${files} FOLDERS ${above})
    endif()
  endforeach()
endfunction()
