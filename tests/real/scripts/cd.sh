# cd and pwd: relative and absolute moves, cd -, .., CDPATH, symbolic links, PWD and OLDPWD.
top=$(pwd -P)
show() { echo "$1: ${PWD#"$top"} / $(pwd | sed "s|^$top||") / $(pwd -P | sed "s|^$top||")"; }
mkdir -p a/b/c d "with space"
ln -s a/b link
show start
cd a; show a
cd b/c; show b/c
cd ..; show ..
cd ../..; show ../..
cd "with space"; show space
cd - >/dev/null; show dash
cd - >/dev/null; show dash-again
echo "OLDPWD ${OLDPWD#"$top"}"
cd "$top"
cd link; show link
cd ..; show link/..
cd -P "$top/link"; show -P
cd "$top"
cd nowhere 2>/dev/null || echo "cd nowhere failed: $?"
CDPATH=$top/a; cd b >/dev/null; show CDPATH
unset CDPATH
cd "$top"; cd ./d; show ./d
cd; echo "cd alone goes to HOME: $([ "$PWD" = "$HOME" ] && echo yes)"
cd "$top"; (cd a/b; show subshell); show parent
