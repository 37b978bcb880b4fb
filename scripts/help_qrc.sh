#!/usr/bin/env bash
# Rewrites resources/resources.qrc so that it lists every file of resources/help.
set -euo pipefail
cd "$(dirname "$0")/../resources"
{
  echo '<!DOCTYPE RCC>'
  echo '<RCC version="1.0">'
  echo '<qresource prefix="/">'
  echo '    <file>TIPOFDAY.TXT</file>'
  for f in $(ls help | sort -V); do echo "    <file>help/$f</file>"; done
  echo '</qresource>'
  echo '</RCC>'
} > resources.qrc
