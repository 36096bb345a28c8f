# Unity builds, for CI's cold builds (scripts/test.sh turns them on): a
# target's sources compiled a group at a time, as one file, so the headers
# (GoogleTest's above all) are read and their inline code compiled once per
# group instead of once per source. No source of a group uses a name that
# another source of it defines for itself (the helpers, constants and types
# of an anonymous namespace or static): put together they would clash or,
# worse, one file's helper become a better overload for a call in another.
# A source in no group, a new one say, is compiled on its own as in any
# build; so is one that defines macros, opens a namespace for the rest of
# its file, or includes a system header whose names the others' headers
# define again (curses' macros, the kernel's termios). When a change gives
# two sources of a group a name in common (a "redefinition" or "conflicting
# declaration" error in a Unity/unity_*.cxx file), take one of them out of
# the group. scripts/unity-groups.py proposes the groups by this rule.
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
