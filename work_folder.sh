# shellcheck shell=sh
# The one place that decides the programs' work folder, for ./run.sh and for the menu
# entries of the installed package, which both source this file. The folder is the user's
# own, outside the source tree and the installed files, and holds a copy of the sample text:
#   $XDG_DATA_HOME/teaching-console-programs   when XDG_DATA_HOME is an absolute path,
#   $HOME/.local/share/teaching-console-programs   else when HOME is the absolute path of a folder,
#   the same under the home folder of the user's passwd entry otherwise, where that is one.
# Without any home: one line on standard error and status 2.

# Prints the work folder's name.
work_folder_path() {
  case "${XDG_DATA_HOME:-}" in
    /*)
      printf '%s\n' "$XDG_DATA_HOME/teaching-console-programs"
      return 0
      ;;
  esac
  work_home=${HOME:-}
  # A relative HOME would be taken from wherever the caller stands, the source tree say.
  case "$work_home" in
    /*) [ -d "$work_home" ] || work_home= ;;
    *) work_home= ;;
  esac
  if [ -z "$work_home" ]; then
    work_home=$(getent passwd "$(id -u)" 2>/dev/null | cut -d: -f6) || work_home=
    case "$work_home" in
      /*) [ -d "$work_home" ] || work_home= ;;
      *) work_home= ;;
    esac
  fi
  if [ -z "$work_home" ]; then
    echo "${0##*/}: no home folder to keep the work folder in (HOME is unset, empty or no folder, and the passwd entry names none): set HOME or XDG_DATA_HOME" >&2
    return 2
  fi
  printf '%s\n' "$work_home/.local/share/teaching-console-programs"
}

# prepare_work_folder SAMPLE: sets work_folder, creates the folder where missing and copies
# SAMPLE into it unless something of that name is there already; fails as work_folder_path does.
prepare_work_folder() {
  work_folder=$(work_folder_path) || return
  mkdir -p -- "$work_folder" || return 1
  # A dangling link of the sample's name counts as there: cp would write where it leads.
  work_sample=$work_folder/${1##*/}
  if [ ! -e "$work_sample" ] && [ ! -L "$work_sample" ]; then
    cp -- "$1" "$work_sample" || return 1
  fi
}
