# shellcheck shell=sh
# The one place that decides the programs' work folder, for ./run.sh and for the menu
# entries of the installed package, which both source this file. The folder is the user's
# own, outside the source tree and the installed files, and holds a copy of the sample text:
#   $XDG_DATA_HOME/teaching-console-programs   when XDG_DATA_HOME is an absolute path,
#   $HOME/.local/share/teaching-console-programs   else when HOME is a folder,
#   the same under the home folder of the user's passwd entry otherwise.

# Prints the work folder's name.
work_folder_path() {
  case "${XDG_DATA_HOME:-}" in
    /*)
      printf '%s\n' "$XDG_DATA_HOME/teaching-console-programs"
      return 0
      ;;
  esac
  work_home=${HOME:-}
  if [ -z "$work_home" ] || [ ! -d "$work_home" ]; then
    work_home=$(getent passwd "$(id -u)" | cut -d: -f6)
  fi
  if [ -z "$work_home" ]; then
    echo "no home folder to keep the work folder in" >&2
    return 1
  fi
  printf '%s\n' "$work_home/.local/share/teaching-console-programs"
}

# prepare_work_folder SAMPLE: sets work_folder, creates the folder where missing and copies
# SAMPLE into it unless something of that name is there already.
prepare_work_folder() {
  work_folder=$(work_folder_path) || return 1
  mkdir -p -- "$work_folder" || return 1
  # A dangling link of the sample's name counts as there: cp would write where it leads.
  work_sample=$work_folder/${1##*/}
  if [ ! -e "$work_sample" ] && [ ! -L "$work_sample" ]; then
    cp -- "$1" "$work_sample" || return 1
  fi
}
