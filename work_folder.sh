#!/bin/sh
# The folder of the user's own in which the programs start, outside the source tree:
# $XDG_DATA_HOME/teaching-console-programs, by default under ~/.local/share, holding a copy of
# the sample text Proba. Sourced by run.sh, and by anything else that starts the programs.

# The home folder: HOME where it is an absolute name of a folder, else the password database's.
# Nothing, and status 1, when neither is one.
home_folder() {
  case ${HOME:-} in
  /*) [ -d "$HOME" ] && { printf '%s\n' "$HOME"; return 0; } ;;
  esac
  wf_home=$(getent passwd "$(id -u)" 2>/dev/null | cut -d: -f6) || wf_home=
  case $wf_home in
  /*) [ -d "$wf_home" ] && { printf '%s\n' "$wf_home"; return 0; } ;;
  esac
  return 1
}

# Prints the work folder's name; an XDG_DATA_HOME that is not absolute is ignored, as the XDG
# rules say. Without a home, one line on standard error and status 2.
work_folder_name() {
  case ${XDG_DATA_HOME:-} in
  /*) printf '%s\n' "$XDG_DATA_HOME/teaching-console-programs"; return 0 ;;
  esac
  if ! wf_home=$(home_folder); then
    echo "${0##*/}: no home folder (HOME is unset, empty or no folder, and the password database names none): set HOME or XDG_DATA_HOME" >&2
    return 2
  fi
  printf '%s\n' "$wf_home/.local/share/teaching-console-programs"
}

# prepare_work_folder SAMPLE: sets work to the folder's name, makes it and copies SAMPLE into
# it unless a file of that name is there already; fails as work_folder_name does.
prepare_work_folder() {
  work=$(work_folder_name) || return
  mkdir -p -- "$work" || return
  [ -e "$work/${1##*/}" ] || cp -- "$1" "$work/"
}
