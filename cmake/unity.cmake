# Unity builds, for CI's cold builds (scripts/test.sh turns them on): a
# target's sources compiled a group at a time, as one file, so the headers
# (GoogleTest's above all) are read and their inline code compiled once per
# group instead of once per source. A group holds only sources with no
# file-level name in common (the helpers and constants of an anonymous
# namespace, file-level types): put together they could clash or, worse, one
# file's helper become an overload of another's. A source in no group, a new
# one say, is compiled on its own as in any build; so is a source that
# defines macros or opens a namespace for the rest of its file.
# Folders whose sources are in heavy flux (platform, files, environment,
# program) have no groups.
option(KORV_UNITY_BUILD "Compile the grouped sources of a target as one file each (faster cold builds)" OFF)

# korv_unity_groups(<target> GROUP <source>... [GROUP <source>...]...):
# the groups of one target, sources named relative to the calling folder.
# A source that two targets of one folder share belongs to no group: its
# group is a property of the source, not of the target.
function(korv_unity_groups target)
  if(NOT KORV_UNITY_BUILD OR NOT TARGET ${target})
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  set(group 0)
  foreach(word ${ARGN})
    if(word STREQUAL "GROUP")
      math(EXPR group "${group} + 1")
    elseif(group EQUAL 0)
      message(FATAL_ERROR "korv_unity_groups(${target}): ${word} stands before the first GROUP")
    else()
      set_source_files_properties(${word} PROPERTIES UNITY_GROUP ${target}_${group})
    endif()
  endforeach()
endfunction()
