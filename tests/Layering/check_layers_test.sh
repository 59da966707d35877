#!/usr/bin/env bash
# The include check against small planted trees: each case is one file with
# one include, and whether the check must refuse it.
set -u
check="$1"
failures=0

run_case() {
  local expect="$1" file="$2" include="$3"
  local root
  root=$(mktemp -d)
  mkdir -p "$root/src/$(dirname "$file")"
  printf '#pragma once\n\n%s\n' "$include" >"$root/src/$file"
  local output status
  output=$(python3 "$check" --root "$root" 2>&1)
  status=$?
  rm -rf "$root"
  if [ "$expect" = refuse ]; then
    if [ $status -ne 1 ] || ! grep -q "^src/$file:3: " <<<"$output"; then
      echo "FAIL: expected src/$file:3 to be refused for $include; got status $status: $output"
      failures=$((failures + 1))
    fi
  elif [ $status -ne 0 ]; then
    echo "FAIL: expected src/$file to pass with $include; got status $status: $output"
    failures=$((failures + 1))
  fi
}

run_case refuse Platform/X11/Poster.h '#include "Infrastructure/Time/Scheduler.h"'
run_case refuse Platform/Poster.cpp '#include "Engine/GraphEngine.h"'
run_case refuse Core/Value.h '#include <QString>'
run_case refuse Petal/Models/Leaf.h '#include "Petal/Persistence/PetalStore.h"'
run_case refuse TavlinTheme/Looks/Look.h '#include "Platform/KeyMap.h"'
run_case refuse Engine/Runner.cpp '#include "UI/Canvas/CanvasState.h"'
run_case refuse Petal/Persistence/Store.cpp '#include "Petal/Editor/PetalEditorView.h"'
run_case refuse UI/Inspector/Field.cpp '#include "Automation/GraphAutomationService.h"'
run_case refuse App/MainWindow.cpp '#include "Automation/PetalAutomationService.h"'
run_case refuse UI/Canvas/Card.cpp '#include "App/MainWindow.h"'
run_case pass Petal/Models/PetalLookBridge.cpp '#include "TavlinTheme/TavlinTheme.h"'
run_case pass Petal/Persistence/PetalStyleManager.cpp '#include "UI/Theme/ThemeManager.h"'
run_case pass Core/Storage/AtomicFile.cpp '#include <QSaveFile>'
run_case pass UI/Inspector/LearnButton.cpp '#include "Platform/GlobalInputSource.h"'
run_case pass Petal/Runtime/Panel.cpp '#include "UI/ThemedLabel.h"'
run_case pass App/main.cpp '#include "Engine/GraphEngine.h"'
run_case pass Core/Value.h '#include <vector>'

if [ $failures -ne 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "all cases passed"
