<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Messages</name>
    <message>
        <source>錯誤</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Morvent已被啟動！</source>
        <translation>Morvent is already running.</translation>
    </message>
    <message>
        <source>今日 %1 は、
%2</source>
        <translation>Today, %1, is
%2</translation>
    </message>
    <message>
        <source>發生了無法預期的錯誤。</source>
        <translation>An unexpected error occurred.</translation>
    </message>
    <message>
        <source>今日は何の日？</source>
        <translation>What day is today?</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Morvent好像沒有登錄在Startup上，要登錄嗎？</source>
        <translation>Morvent does not seem to be registered to run at startup. Register it now?</translation>
    </message>
    <message>
        <source>將星期變小表示時請使用True Type字形</source>
        <translation>To show the weekdays smaller, please use a TrueType font.</translation>
    </message>
    <message>
        <source>使用民國時請設定中文字形</source>
        <translation>Please choose a Chinese font to show Minguo years.</translation>
    </message>
    <message>
        <source>使用「月」表示時請設定中文字形</source>
        <translation>Please choose a Chinese font to show months with “月”.</translation>
    </message>
    <message>
        <source>使用中國話表示時請設定中文字形</source>
        <translation>Please choose a Chinese font to show Chinese weekday names.</translation>
    </message>
    <message>
        <source>嚴重錯誤</source>
        <translation>Serious error</translation>
    </message>
    <message>
        <source>設定已損壞：缺少假日清單。
按「確定」會把所有設定重設為初始值，原來的設定檔會先另存一份附日期的副本；按「取消」則結束程式，不變更任何設定。</source>
        <translation>The settings are damaged: the list of holidays is missing.
Press “OK” to reset all settings to their first-run values; a dated copy of the settings file is kept first. Press “Cancel” to quit without changing any setting.</translation>
    </message>
    <message>
        <source>設定沒有被重設。</source>
        <translation>The settings were not reset.</translation>
    </message>
    <message>
        <source>請重新啟動 Morvent。</source>
        <translation>Please start Morvent again.</translation>
    </message>
    <message>
        <source>原來的設定已另存為：
%1
請重新啟動 Morvent。</source>
        <translation>Your previous settings were saved as:
%1
Please start Morvent again.</translation>
    </message>
    <message>
        <source>謝辭</source>
        <translation>Thank you</translation>
    </message>
    <message>
        <source>謝謝您抓下此軟體。
從現在開始將初期狀態設定於REGISTORY上。
請永遠愛護它，並請多多指教。 Morvent 開發團隊</source>
        <translation>Thank you for downloading Morvent.
Its first-run settings are being written now.
We hope you enjoy it. The Morvent team</translation>
    </message>
    <message>
        <source>登錄到Startup</source>
        <translation>Run at Startup</translation>
    </message>
    <message>
        <source>將Morvent附加「-OnlyDraw」登錄到Startup上。
好嗎？</source>
        <translation>Morvent will be registered to run at startup with “-OnlyDraw”.
Continue?</translation>
    </message>
    <message>
        <source>登錄到桌面</source>
        <translation>Add to Desktop</translation>
    </message>
    <message>
        <source>作這軟體的捷徑到桌面上。
好嗎？</source>
        <translation>A shortcut to Morvent will be placed on the desktop.
Continue?</translation>
    </message>
    <message>
        <source>在桌面已做好捷徑！</source>
        <translation>The shortcut is on the desktop.</translation>
    </message>
    <message>
        <source>月曆照樣繪製，但這些設定沒有被儲存。</source>
        <translation>The calendar is drawn all the same, but these settings were not saved.</translation>
    </message>
    <message>
        <source>桌布的原設定無法保存，所以月曆沒有設定為桌布。</source>
        <translation>The original wallpaper setting could not be saved, so the calendar was not set as the wallpaper.</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>ビットマップファイルを作成できませんでした。
ハードディスクの空き容量を増やしてから、再度実行させてください。</source>
        <translation>The picture file could not be written.
Please free some disk space and try again.</translation>
    </message>
    <message>
        <source>There is no picture to draw the calendar on</source>
        <translation>There is no picture to draw the calendar on</translation>
    </message>
    <message>
        <source>桌布的設定沒有被讀取，所以月曆不能設定為桌布。請重新啟動Morvent。</source>
        <translation>The wallpaper setting was not read, so the calendar cannot be set as the wallpaper. Please start Morvent again.</translation>
    </message>
    <message>
        <source>原因不明のエラー。壁紙の設定が見つかりません。</source>
        <translation>An unknown error occurred: the wallpaper setting cannot be found.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: already finished</source>
        <translation>Cannot write %1: already finished</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file</source>
        <translation>Cannot read %1: it is not a regular file</translation>
    </message>
    <message>
        <source>Cannot use the folder %1: %2</source>
        <translation>Cannot use the folder %1: %2</translation>
    </message>
    <message>
        <source>Cannot find the home folder: HOME is not set to an absolute path</source>
        <translation>Cannot find the home folder: HOME is not set to an absolute path</translation>
    </message>
    <message>
        <source>Cannot find the desktop folder</source>
        <translation>Cannot find the desktop folder</translation>
    </message>
    <message>
        <source>No special folder is chosen for the shortcut</source>
        <translation>No special folder is chosen for the shortcut</translation>
    </message>
    <message>
        <source>The shortcut&apos;s file name holds a NUL character</source>
        <translation>The shortcut&apos;s file name holds a NUL character</translation>
    </message>
    <message>
        <source>The shortcut&apos;s file name &quot;%1&quot; has no name part</source>
        <translation>The shortcut&apos;s file name &quot;%1&quot; has no name part</translation>
    </message>
    <message>
        <source>Cannot make the shortcut: it names no program</source>
        <translation>Cannot make the shortcut: it names no program</translation>
    </message>
    <message>
        <source>Cannot make the shortcut: it has no file name</source>
        <translation>Cannot make the shortcut: it has no file name</translation>
    </message>
    <message>
        <source>Cannot make the folder %1 for the shortcut: %2</source>
        <translation>Cannot make the folder %1 for the shortcut: %2</translation>
    </message>
    <message>
        <source>Cannot read the setting %1 from %2: %3</source>
        <translation>Cannot read the setting %1 from %2: %3</translation>
    </message>
    <message>
        <source>Cannot store the setting %1 in %2: %3</source>
        <translation>Cannot store the setting %1 in %2: %3</translation>
    </message>
    <message>
        <source>Invalid setting name %1 for %2</source>
        <translation>Invalid setting name %1 for %2</translation>
    </message>
    <message>
        <source>Cannot keep a copy of %1: %2</source>
        <translation>Cannot keep a copy of %1: %2</translation>
    </message>
    <message>
        <source>The program&apos;s path holds a line break: %1</source>
        <translation>The program&apos;s path holds a line break: %1</translation>
    </message>
    <message>
        <source>Neither XDG_CONFIG_HOME nor HOME is set; the refresh timer has no folder.</source>
        <translation>Neither XDG_CONFIG_HOME nor HOME is set; the refresh timer has no folder.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>Cannot create %1: %2</translation>
    </message>
    <message>
        <source>Cannot link %1: %2</source>
        <translation>Cannot link %1: %2</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>Removed %1</translation>
    </message>
    <message>
        <source>Took the line &quot;%1&quot; out of %2</source>
        <translation>Took the line &quot;%1&quot; out of %2</translation>
    </message>
    <message>
        <source>Switched off the refresh after midnight</source>
        <translation>Switched off the refresh after midnight</translation>
    </message>
    <message>
        <source>Morvent no longer draws the calendar at logon.</source>
        <translation>Morvent no longer draws the calendar at logon.</translation>
    </message>
    <message>
        <source>Morvent was not set to draw the calendar at logon.</source>
        <translation>Morvent was not set to draw the calendar at logon.</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>Cannot remove %1: %2</translation>
    </message>
    <message>
        <source>The display cannot be opened (DISPLAY=%1, WAYLAND_DISPLAY=%2), so the settings window cannot be shown.</source>
        <translation>The display cannot be opened (DISPLAY=%1, WAYLAND_DISPLAY=%2), so the settings window cannot be shown.</translation>
    </message>
    <message>
        <source>No display is available (neither DISPLAY nor WAYLAND_DISPLAY is set), so the settings window cannot be shown. &quot;morvent -OnlyDraw&quot; draws the calendar without it.</source>
        <translation>No display is available (neither DISPLAY nor WAYLAND_DISPLAY is set), so the settings window cannot be shown. &quot;morvent -OnlyDraw&quot; draws the calendar without it.</translation>
    </message>
    <message>
        <source>今日 %1 的行程：
%2</source>
        <translation>Today, %1:
%2</translation>
    </message>
    <message>
        <source>行事曆「%1」不存在或無法讀取，月曆照樣繪製，但不含它的行程。</source>
        <translation>The calendar &quot;%1&quot; is missing or cannot be read. The calendar is drawn without its events.</translation>
    </message>
    <message>
        <source>行事曆「%1」不是 iCalendar 檔案，月曆照樣繪製，但不含它的行程。</source>
        <translation>The calendar &quot;%1&quot; is not an iCalendar file. The calendar is drawn without its events.</translation>
    </message>
    <message>
        <source>行事曆「%1」不完整（檔案在中途被截斷），月曆照樣繪製，但不含它的行程。</source>
        <translation>The calendar &quot;%1&quot; is cut off before its end. The calendar is drawn without its events.</translation>
    </message>
    <message>
        <source>行事曆「%1」太大（超過 10 MB 或 100,000 個行程），月曆照樣繪製，但不含它的行程。</source>
        <translation>The calendar &quot;%1&quot; is too large (over 10 MB or 100,000 events). The calendar is drawn without its events.</translation>
    </message>
    <message>
        <source>已登錄到Startup！
月曆會在登入時重新描繪。</source>
        <translation>Morvent is now at Startup!
The calendar is redrawn at logon.</translation>
    </message>
    <message>
        <source>已登錄到Startup！
月曆會在登入時、過了午夜後及從休眠恢復後重新描繪。</source>
        <translation>Morvent is now at Startup!
The calendar is redrawn at logon, after midnight and after a resume.</translation>
    </message>
    <message>
        <source>已登錄到Startup！
月曆會在登入時重新描繪。
沒有執行中的systemd使用者管理程式，所以過了午夜後及從休眠恢復後不會重新描繪。</source>
        <translation>Morvent is now at Startup!
The calendar is redrawn at logon.
No systemd user manager is running, so it is not redrawn after midnight or after a resume.</translation>
    </message>
    <message>
        <source>Unknown desktop &apos;%1&apos; in MORVENT_DESKTOP; use one of: %2</source>
        <translation>Unknown desktop &apos;%1&apos; in MORVENT_DESKTOP; use one of: %2</translation>
    </message>
    <message>
        <source>This Wayland session&apos;s desktop, %1, is not one Morvent can set the wallpaper of. Its compositor cannot be reached to ask for the layer shell. Supported desktops: %2. MORVENT_DESKTOP chooses one of: %3</source>
        <translation>This Wayland session&apos;s desktop, %1, is not one Morvent can set the wallpaper of. Its compositor cannot be reached to ask for the layer shell. Supported desktops: %2. MORVENT_DESKTOP chooses one of: %3</translation>
    </message>
    <message>
        <source>This Wayland session&apos;s desktop, %1, is not one Morvent can set the wallpaper of. Its compositor does not offer the layer shell (%4) that a background needs. Supported desktops: %2. MORVENT_DESKTOP chooses one of: %3</source>
        <translation>This Wayland session&apos;s desktop, %1, is not one Morvent can set the wallpaper of. Its compositor does not offer the layer shell (%4) that a background needs. Supported desktops: %2. MORVENT_DESKTOP chooses one of: %3</translation>
    </message>
    <message>
        <source>Cannot create the desktop folder %1: %2</source>
        <translation>Cannot create the desktop folder %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1 to %2: %3</source>
        <translation>Cannot write %1 to %2: %3</translation>
    </message>
    <message>
        <source>Plasma&apos;s desktop (plasmashell) shows no desktop</source>
        <translation>Plasma&apos;s desktop (plasmashell) shows no desktop</translation>
    </message>
    <message>
        <source>Plasma&apos;s desktop (plasmashell) names no screen for its desktop</source>
        <translation>Plasma&apos;s desktop (plasmashell) names no screen for its desktop</translation>
    </message>
    <message>
        <source>There is no session bus to reach Plasma&apos;s desktop (plasmashell) on</source>
        <translation>There is no session bus to reach Plasma&apos;s desktop (plasmashell) on</translation>
    </message>
    <message>
        <source>Plasma&apos;s desktop (plasmashell) is not running on the session bus</source>
        <translation>Plasma&apos;s desktop (plasmashell) is not running on the session bus</translation>
    </message>
    <message>
        <source>Plasma&apos;s desktop (plasmashell) did not run the wallpaper script: %1</source>
        <translation>Plasma&apos;s desktop (plasmashell) did not run the wallpaper script: %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Cannot read %1</translation>
    </message>
    <message>
        <source>Cannot show %1: %2</source>
        <translation>Cannot show %1: %2</translation>
    </message>
    <message>
        <source>The Wayland compositor at %1 cannot be reached</source>
        <translation>The Wayland compositor at %1 cannot be reached</translation>
    </message>
    <message>
        <source>The Wayland compositor at %1 shows no output</source>
        <translation>The Wayland compositor at %1 shows no output</translation>
    </message>
    <message>
        <source>swaybg is not installed: on this compositor the calendar is shown by swaybg, from the package swaybg</source>
        <translation>swaybg is not installed: on this compositor the calendar is shown by swaybg, from the package swaybg</translation>
    </message>
    <message>
        <source>swaybg could not show %1 on the output %2</source>
        <translation>swaybg could not show %1 on the output %2</translation>
    </message>
    <message>
        <source>The output %1 is gone</source>
        <translation>The output %1 is gone</translation>
    </message>
    <message>
        <source>pcmanfm-qt&apos;s desktop is not running (no program owns %1 on the session bus), so the wallpaper cannot be shown</source>
        <translation>pcmanfm-qt&apos;s desktop is not running (no program owns %1 on the session bus), so the wallpaper cannot be shown</translation>
    </message>
    <message>
        <source>pcmanfm-qt&apos;s desktop cannot be found: no X display is set (DISPLAY is empty)</source>
        <translation>pcmanfm-qt&apos;s desktop cannot be found: no X display is set (DISPLAY is empty)</translation>
    </message>
    <message>
        <source>pcmanfm-qt runs without its desktop on the X display &apos;%1&apos;, so the wallpaper cannot be shown (start it with &quot;pcmanfm-qt --desktop&quot;)</source>
        <translation>pcmanfm-qt runs without its desktop on the X display &apos;%1&apos;, so the wallpaper cannot be shown (start it with &quot;pcmanfm-qt --desktop&quot;)</translation>
    </message>
    <message>
        <source>pcmanfm-qt runs without its desktop on the Wayland display &apos;%1&apos;, so the wallpaper cannot be shown (start it with &quot;pcmanfm-qt --desktop&quot;)</source>
        <translation>pcmanfm-qt runs without its desktop on the Wayland display &apos;%1&apos;, so the wallpaper cannot be shown (start it with &quot;pcmanfm-qt --desktop&quot;)</translation>
    </message>
    <message>
        <source>Cannot show %1: the file does not exist</source>
        <translation>Cannot show %1: the file does not exist</translation>
    </message>
    <message>
        <source>pcmanfm-qt cannot be started: %1</source>
        <translation>pcmanfm-qt cannot be started: %1</translation>
    </message>
    <message>
        <source>pcmanfm-qt did not answer within %1 seconds</source>
        <translation>pcmanfm-qt did not answer within %1 seconds</translation>
    </message>
    <message>
        <source>pcmanfm-qt %1 failed (exit status %2)</source>
        <translation>pcmanfm-qt %1 failed (exit status %2)</translation>
    </message>
    <message>
        <source>sway shows no active output</source>
        <translation>sway shows no active output</translation>
    </message>
    <message>
        <source>SWAYSOCK is not set: sway&apos;s socket is unknown</source>
        <translation>SWAYSOCK is not set: sway&apos;s socket is unknown</translation>
    </message>
    <message>
        <source>sway started no swaybg to show %1 (is its swaybg_command turned off?)</source>
        <translation>sway started no swaybg to show %1 (is its swaybg_command turned off?)</translation>
    </message>
    <message>
        <source>sway&apos;s output %1 is gone</source>
        <translation>sway&apos;s output %1 is gone</translation>
    </message>
    <message>
        <source>sway cannot be reached at %1: %2</source>
        <translation>sway cannot be reached at %1: %2</translation>
    </message>
    <message>
        <source>The X display &apos;%1&apos; does not name its monitors (RandR 1.5), so Xfce&apos;s wallpaper cannot be found</source>
        <translation>The X display &apos;%1&apos; does not name its monitors (RandR 1.5), so Xfce&apos;s wallpaper cannot be found</translation>
    </message>
    <message>
        <source>xfdesktop is not running, so nothing would show the wallpaper on the Xfce desktop</source>
        <translation>xfdesktop is not running, so nothing would show the wallpaper on the Xfce desktop</translation>
    </message>
    <message>
        <source>The Xfce settings cannot be reached, there is no session bus: %1</source>
        <translation>The Xfce settings cannot be reached, there is no session bus: %1</translation>
    </message>
    <message>
        <source>The Xfce settings cannot be reached, the session bus does not answer: %1</source>
        <translation>The Xfce settings cannot be reached, the session bus does not answer: %1</translation>
    </message>
    <message>
        <source>Cannot open the lock file %1: %2</source>
        <translation>Cannot open the lock file %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>Cannot lock %1: %2</translation>
    </message>
    <message>
        <source>There is no picture to draw the calendar on.</source>
        <translation>There is no picture to draw the calendar on.</translation>
    </message>
    <message>
        <source>The calendar cannot be drawn on a picture of this kind.</source>
        <translation>The calendar cannot be drawn on a picture of this kind.</translation>
    </message>
    <message>
        <source>The desktop has no size</source>
        <translation>The desktop has no size</translation>
    </message>
    <message>
        <source>Cannot name %1 as a file URI</source>
        <translation>Cannot name %1 as a file URI</translation>
    </message>
    <message>
        <source>Plasma cannot take a name that is not UTF-8 text</source>
        <translation>Plasma cannot take a name that is not UTF-8 text</translation>
    </message>
    <message>
        <source>Plasma&apos;s desktop answered something unexpected: %1</source>
        <translation>Plasma&apos;s desktop answered something unexpected: %1</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>Cannot start %1: %2</translation>
    </message>
    <message>
        <source>%1 ended as soon as it started</source>
        <translation>%1 ended as soon as it started</translation>
    </message>
    <message>
        <source>The output &quot;%1&quot; cannot be given to swaybg</source>
        <translation>The output &quot;%1&quot; cannot be given to swaybg</translation>
    </message>
    <message>
        <source>pcmanfm-qt is given pictures by their full path, not %1</source>
        <translation>pcmanfm-qt is given pictures by their full path, not %1</translation>
    </message>
    <message>
        <source>pcmanfm-qt&apos;s desktop did not take the wallpaper %1</source>
        <translation>pcmanfm-qt&apos;s desktop did not take the wallpaper %1</translation>
    </message>
    <message>
        <source>Cannot read pcmanfm-qt&apos;s settings %1</source>
        <translation>Cannot read pcmanfm-qt&apos;s settings %1</translation>
    </message>
    <message>
        <source>Cannot encode the background colour as a picture</source>
        <translation>Cannot encode the background colour as a picture</translation>
    </message>
    <message>
        <source>sway is given only absolute picture paths, not &quot;%1&quot;</source>
        <translation>sway is given only absolute picture paths, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>sway cannot be given a picture path with control characters</source>
        <translation>sway cannot be given a picture path with control characters</translation>
    </message>
    <message>
        <source>sway&apos;s output &quot;%1&quot; cannot be named in a command</source>
        <translation>sway&apos;s output &quot;%1&quot; cannot be named in a command</translation>
    </message>
    <message>
        <source>sway&apos;s socket &quot;%1&quot; is not a usable socket path</source>
        <translation>sway&apos;s socket &quot;%1&quot; is not a usable socket path</translation>
    </message>
    <message>
        <source>sway closed its socket: %1</source>
        <translation>sway closed its socket: %1</translation>
    </message>
    <message>
        <source>sway did not answer</source>
        <translation>sway did not answer</translation>
    </message>
    <message>
        <source>sway closed its socket before it answered</source>
        <translation>sway closed its socket before it answered</translation>
    </message>
    <message>
        <source>the program at %1 does not answer as sway does</source>
        <translation>the program at %1 does not answer as sway does</translation>
    </message>
    <message>
        <source>sway&apos;s answer is not JSON: %1</source>
        <translation>sway&apos;s answer is not JSON: %1</translation>
    </message>
    <message>
        <source>sway gave no result for the command %1</source>
        <translation>sway gave no result for the command %1</translation>
    </message>
    <message>
        <source>sway refused &quot;%1&quot;: %2</source>
        <translation>sway refused &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The connection to the X display &apos;%1&apos; was lost</source>
        <translation>The connection to the X display &apos;%1&apos; was lost</translation>
    </message>
    <message>
        <source>The X display &apos;%1&apos; has no true-colour root window</source>
        <translation>The X display &apos;%1&apos; has no true-colour root window</translation>
    </message>
    <message>
        <source>The root window of the X display &apos;%1&apos; has a pixel format this program cannot draw</source>
        <translation>The root window of the X display &apos;%1&apos; has a pixel format this program cannot draw</translation>
    </message>
    <message>
        <source>No X display is set (DISPLAY is empty)</source>
        <translation>No X display is set (DISPLAY is empty)</translation>
    </message>
    <message>
        <source>Cannot connect to the X display &apos;%1&apos;</source>
        <translation>Cannot connect to the X display &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The X display &apos;%1&apos; has no screen %2</source>
        <translation>The X display &apos;%1&apos; has no screen %2</translation>
    </message>
    <message>
        <source>The X display &apos;%1&apos; takes no request large enough for one row of the picture</source>
        <translation>The X display &apos;%1&apos; takes no request large enough for one row of the picture</translation>
    </message>
    <message>
        <source>Cannot load the wallpaper %1: it is not a regular file</source>
        <translation>Cannot load the wallpaper %1: it is not a regular file</translation>
    </message>
    <message>
        <source>Cannot load the wallpaper %1: %2</source>
        <translation>Cannot load the wallpaper %1: %2</translation>
    </message>
    <message>
        <source>Cannot load the wallpaper %1: it claims %2 by %3 pixels, and pictures of up to %4 by %4 pixels are shown</source>
        <translation>Cannot load the wallpaper %1: it claims %2 by %3 pixels, and pictures of up to %4 by %4 pixels are shown</translation>
    </message>
    <message>
        <source>Cannot load the wallpaper %1: it has no pixels</source>
        <translation>Cannot load the wallpaper %1: it has no pixels</translation>
    </message>
    <message>
        <source>Cannot load the wallpaper %1: it is larger than %2 pixels on a side</source>
        <translation>Cannot load the wallpaper %1: it is larger than %2 pixels on a side</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid colour</source>
        <translation>&apos;%1&apos; is not a valid colour</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in %2 is not a day number</source>
        <translation>&apos;%1&apos; in %2 is not a day number</translation>
    </message>
    <message>
        <source>行事曆「%1」屬於 Evolution Data Server，但這個程式的 Evolution Data Server 支援沒有安裝，月曆照樣繪製，但不含它的行程。</source>
        <translation>The calendar &quot;%1&quot; belongs to Evolution Data Server, but Evolution Data Server support is not installed for this program. The calendar is drawn without its events.</translation>
    </message>
    <message>
        <source>行事曆「%1」屬於 Evolution Data Server，但它沒有安裝或沒有回應，月曆照樣繪製，但不含它的行程。</source>
        <translation>The calendar &quot;%1&quot; belongs to Evolution Data Server, which is not installed or does not answer. The calendar is drawn without its events.</translation>
    </message>
    <message>
        <source>Evolution Data Server 中沒有行事曆「%1」，月曆照樣繪製，但不含它的行程。</source>
        <translation>Evolution Data Server has no calendar &quot;%1&quot;. The calendar is drawn without its events.</translation>
    </message>
    <message>
        <source>無法從 Evolution Data Server 讀取行事曆「%1」，月曆照樣繪製，但不含它的行程。</source>
        <translation>The calendar &quot;%1&quot; could not be read from Evolution Data Server. The calendar is drawn without its events.</translation>
    </message>
    <message>
        <source>這個程式的 Evolution Data Server 支援沒有安裝，無法加入 GNOME 行事曆。</source>
        <translation>Evolution Data Server support is not installed for this program, so no GNOME calendar can be added.</translation>
    </message>
    <message>
        <source>Evolution Data Server 沒有安裝或沒有回應，找不到 GNOME 行事曆。</source>
        <translation>Evolution Data Server is not installed or does not answer, so no GNOME calendars were found.</translation>
    </message>
    <message>
        <source>Evolution Data Server 中沒有開啟的行事曆。</source>
        <translation>Evolution Data Server has no calendars switched on.</translation>
    </message>
    <message>
        <source>The refresh cannot tell which desktop to draw on: none of DISPLAY, WAYLAND_DISPLAY, XDG_CURRENT_DESKTOP and MORVENT_DESKTOP is set for the user&apos;s systemd manager. Register Morvent at Startup again from its settings window inside the desktop session, or run &quot;systemctl --user import-environment DISPLAY XDG_CURRENT_DESKTOP&quot; there.</source>
        <translation>The refresh cannot tell which desktop to draw on: none of DISPLAY, WAYLAND_DISPLAY, XDG_CURRENT_DESKTOP and MORVENT_DESKTOP is set for the user&apos;s systemd manager. Register Morvent at Startup again from its settings window inside the desktop session, or run &quot;systemctl --user import-environment DISPLAY XDG_CURRENT_DESKTOP&quot; there.</translation>
    </message>
    <message>
        <source>This Wayland session names no desktop (XDG_CURRENT_DESKTOP is not set), and its compositor cannot be reached to ask for the layer shell. Supported desktops: %1. MORVENT_DESKTOP chooses one of: %2</source>
        <translation>This Wayland session names no desktop (XDG_CURRENT_DESKTOP is not set), and its compositor cannot be reached to ask for the layer shell. Supported desktops: %1. MORVENT_DESKTOP chooses one of: %2</translation>
    </message>
    <message>
        <source>This Wayland session names no desktop (XDG_CURRENT_DESKTOP is not set), and its compositor does not offer the layer shell (%3) that a background needs. Supported desktops: %1. MORVENT_DESKTOP chooses one of: %2</source>
        <translation>This Wayland session names no desktop (XDG_CURRENT_DESKTOP is not set), and its compositor does not offer the layer shell (%3) that a background needs. Supported desktops: %1. MORVENT_DESKTOP chooses one of: %2</translation>
    </message>
    <message>
        <source>Cannot encode the background as a bitmap</source>
        <translation>Cannot encode the background as a bitmap</translation>
    </message>
    <message>
        <source>Cannot encode %1 as a bitmap</source>
        <translation>Cannot encode %1 as a bitmap</translation>
    </message>
    <message>
        <source>The settings schema %1 is not installed, so the desktop&apos;s wallpaper cannot be read</source>
        <translation>The settings schema %1 is not installed, so the desktop&apos;s wallpaper cannot be read</translation>
    </message>
    <message>
        <source>The settings schema %1 has no key %2</source>
        <translation>The settings schema %1 has no key %2</translation>
    </message>
    <message>
        <source>The setting %1 of %2 cannot be changed</source>
        <translation>The setting %1 of %2 cannot be changed</translation>
    </message>
    <message>
        <source>The setting %1 of %2 does not take &apos;%3&apos;</source>
        <translation>The setting %1 of %2 does not take &apos;%3&apos;</translation>
    </message>
    <message>
        <source>Cannot set %1 of %2 to &apos;%3&apos;</source>
        <translation>Cannot set %1 of %2 to &apos;%3&apos;</translation>
    </message>
    <message>
        <source>There is no program to start</source>
        <translation>There is no program to start</translation>
    </message>
    <message>
        <source>Cannot read the Xfce setting %1: %2</source>
        <translation>Cannot read the Xfce setting %1: %2</translation>
    </message>
    <message>
        <source>The Xfce setting %1 holds %2, not a text</source>
        <translation>The Xfce setting %1 holds %2, not a text</translation>
    </message>
    <message>
        <source>The Xfce setting %1 holds %2, not a number</source>
        <translation>The Xfce setting %1 holds %2, not a number</translation>
    </message>
    <message>
        <source>The Xfce setting %1 holds %2, not a truth value</source>
        <translation>The Xfce setting %1 holds %2, not a truth value</translation>
    </message>
    <message>
        <source>The Xfce setting %1 holds %2, not a list of numbers</source>
        <translation>The Xfce setting %1 holds %2, not a list of numbers</translation>
    </message>
    <message>
        <source>The Xfce setting %1 holds an element of type %2, not a number</source>
        <translation>The Xfce setting %1 holds an element of type %2, not a number</translation>
    </message>
    <message>
        <source>The Xfce settings refused to change %1: %2</source>
        <translation>The Xfce settings refused to change %1: %2</translation>
    </message>
    <message>
        <source>The session bus does not answer: %1</source>
        <translation>The session bus does not answer: %1</translation>
    </message>
    <message>
        <source>The X server refused to create the background pixmap (X error %1)</source>
        <translation>The X server refused to create the background pixmap (X error %1)</translation>
    </message>
    <message>
        <source>The X server refused to create a graphics context (X error %1)</source>
        <translation>The X server refused to create a graphics context (X error %1)</translation>
    </message>
    <message>
        <source>The X server refused to take the picture (X error %1)</source>
        <translation>The X server refused to take the picture (X error %1)</translation>
    </message>
    <message>
        <source>The X server refused to set the root window&apos;s background (X error %1)</source>
        <translation>The X server refused to set the root window&apos;s background (X error %1)</translation>
    </message>
    <message>
        <source>The X server refused to set the root window&apos;s %1 (X error %2)</source>
        <translation>The X server refused to set the root window&apos;s %1 (X error %2)</translation>
    </message>
    <message>
        <source>The X server refused to keep the background pixmap (X error %1)</source>
        <translation>The X server refused to keep the background pixmap (X error %1)</translation>
    </message>
    <message>
        <source>Qt&apos;s own translations (%1) are not installed; standard buttons and dialogs stay in English.</source>
        <translation>Qt&apos;s own translations (%1) are not installed; standard buttons and dialogs stay in English.</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: no such file</translation>
    </message>
    <message>
        <source>%1: is a folder, not a picture</source>
        <translation>%1: is a folder, not a picture</translation>
    </message>
    <message>
        <source>%1: not a picture Morvent can read (%2)</source>
        <translation>%1: not a picture Morvent can read (%2)</translation>
    </message>
    <message>
        <source>(answered: No)</source>
        <translation>(answered: No)</translation>
    </message>
    <message>
        <source>(answered: Cancel)</source>
        <translation>(answered: Cancel)</translation>
    </message>
    <message>
        <source>Cannot use the folder %1: it is not a folder</source>
        <translation>Cannot use the folder %1: it is not a folder</translation>
    </message>
    <message>
        <source>Cannot use the folder %1: it belongs to another user</source>
        <translation>Cannot use the folder %1: it belongs to another user</translation>
    </message>
    <message>
        <source>Cannot make the shortcut: its program path is not valid UTF-8 text</source>
        <translation>Cannot make the shortcut: its program path is not valid UTF-8 text</translation>
    </message>
    <message>
        <source>Cannot make the shortcut: one of its arguments is not valid UTF-8 text</source>
        <translation>Cannot make the shortcut: one of its arguments is not valid UTF-8 text</translation>
    </message>
    <message>
        <source>Cannot make the shortcut: its name is not valid UTF-8 text</source>
        <translation>Cannot make the shortcut: its name is not valid UTF-8 text</translation>
    </message>
    <message>
        <source>Cannot make the shortcut: its description is not valid UTF-8 text</source>
        <translation>Cannot make the shortcut: its description is not valid UTF-8 text</translation>
    </message>
    <message>
        <source>Cannot make the shortcut: its working folder is not valid UTF-8 text</source>
        <translation>Cannot make the shortcut: its working folder is not valid UTF-8 text</translation>
    </message>
    <message>
        <source>Cannot make the shortcut: its icon is not valid UTF-8 text</source>
        <translation>Cannot make the shortcut: its icon is not valid UTF-8 text</translation>
    </message>
    <message>
        <source>The program&apos;s path %1 holds characters the compositor&apos;s start-up file cannot take.</source>
        <translation>The program&apos;s path %1 holds characters the compositor&apos;s start-up file cannot take.</translation>
    </message>
    <message>
        <source>%1 does not exist. Add this line to it so that the calendar comes back at logon:
%2</source>
        <translation>%1 does not exist. Add this line to it so that the calendar comes back at logon:
%2</translation>
    </message>
    <message>
        <source>%1 不會執行 Startup 裡的程式。要在它的啟動檔 %2 加上下面這一行，讓月曆在登入時重新描繪嗎？
%3</source>
        <translation>%1 does not start the programs in Startup. Add the line below to its start-up file %2, so that the calendar is drawn again at logon?
%3</translation>
    </message>
    <message>
        <source>wf-shell&apos;s settings cannot hold the picture %1</source>
        <translation>wf-shell&apos;s settings cannot hold the picture %1</translation>
    </message>
</context>
<context>
    <name>NationalHolidays</name>
    <message>
        <source>元日</source>
        <translation>New Year&apos;s Day</translation>
    </message>
    <message>
        <source>成人の日</source>
        <translation>Coming of Age Day</translation>
    </message>
    <message>
        <source>建国記念の日</source>
        <translation>National Foundation Day</translation>
    </message>
    <message>
        <source>天皇誕生日</source>
        <translation>The Emperor&apos;s Birthday</translation>
    </message>
    <message>
        <source>春分の日</source>
        <translation>Vernal Equinox Day</translation>
    </message>
    <message>
        <source>みどりの日</source>
        <translation>Greenery Day</translation>
    </message>
    <message>
        <source>昭和の日</source>
        <translation>Showa Day</translation>
    </message>
    <message>
        <source>憲法記念日</source>
        <translation>Constitution Memorial Day</translation>
    </message>
    <message>
        <source>こどもの日</source>
        <translation>Children&apos;s Day</translation>
    </message>
    <message>
        <source>海の日</source>
        <translation>Marine Day</translation>
    </message>
    <message>
        <source>山の日</source>
        <translation>Mountain Day</translation>
    </message>
    <message>
        <source>敬老の日</source>
        <translation>Respect for the Aged Day</translation>
    </message>
    <message>
        <source>秋分の日</source>
        <translation>Autumnal Equinox Day</translation>
    </message>
    <message>
        <source>体育の日</source>
        <translation>Health and Sports Day</translation>
    </message>
    <message>
        <source>スポーツの日</source>
        <translation>Sports Day</translation>
    </message>
    <message>
        <source>文化の日</source>
        <translation>Culture Day</translation>
    </message>
    <message>
        <source>勤労感謝の日</source>
        <translation>Labour Thanksgiving Day</translation>
    </message>
    <message>
        <source>皇太子明仁親王の結婚の儀</source>
        <translation>Wedding of Crown Prince Akihito</translation>
    </message>
    <message>
        <source>昭和天皇の大喪の礼</source>
        <translation>Funeral of Emperor Showa</translation>
    </message>
    <message>
        <source>即位礼正殿の儀</source>
        <translation>Enthronement Ceremony</translation>
    </message>
    <message>
        <source>皇太子徳仁親王の結婚の儀</source>
        <translation>Wedding of Crown Prince Naruhito</translation>
    </message>
    <message>
        <source>天皇の即位の日</source>
        <translation>The Emperor&apos;s Accession Day</translation>
    </message>
    <message>
        <source>振替休日</source>
        <translation>Substitute Holiday</translation>
    </message>
    <message>
        <source>国民の休日</source>
        <translation>Citizens&apos; Holiday</translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>下回，不要顯示這訊息</source>
        <translation>Don&apos;t show this message again</translation>
    </message>
    <message>
        <source>要</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>不要</source>
        <translation>No</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TListBox</name>
    <message>
        <source>日本的國定假日：%1（不能刪除）</source>
        <translation>Japanese national holiday: %1 (cannot be deleted)</translation>
    </message>
</context>
<context>
    <name>TSpecialdayControls</name>
    <message>
        <source>不設定</source>
        <translation>None</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>星期天</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>星期一～五</source>
        <translation>Mon–Fri</translation>
    </message>
    <message>
        <source>星期六</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>假日</source>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>年,月</source>
        <translation>Year, month</translation>
    </message>
    <message>
        <source>文字的影</source>
        <translation>Text shadow</translation>
    </message>
    <message>
        <source>加框</source>
        <translation>Day box</translation>
    </message>
    <message>
        <source>登錄名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>新追加</source>
        <translation>Add New</translation>
    </message>
    <message>
        <source>新追加登錄</source>
        <translation>Add a new special day</translation>
    </message>
    <message>
        <source>登錄名變更</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>變更登錄名</source>
        <translation>Change the name of this special day</translation>
    </message>
    <message>
        <source>刪除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>刪除顯示在左邊的特別日</source>
        <translation>Delete the special day shown on the left</translation>
    </message>
    <message>
        <source>登錄的特別日的名字</source>
        <translation>Names of the registered special days</translation>
    </message>
    <message>
        <source>登錄日</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>登錄的月</source>
        <translation>Month of the special day</translation>
    </message>
    <message>
        <source>月</source>
        <translation>/</translation>
    </message>
    <message>
        <source>登錄的日</source>
        <translation>Day of the special day</translation>
    </message>
    <message>
        <source>日</source>
        <translation>(month/day)</translation>
    </message>
    <message>
        <source>表示色的設定</source>
        <translation>Display colour</translation>
    </message>
    <message>
        <source>顯示在月曆時的顏色</source>
        <translation>The colour the day has in the calendar</translation>
    </message>
    <message>
        <source>特別日</source>
        <translation>Special Day</translation>
    </message>
    <message>
        <source>特別日的色(表示色的設定＝只在指定時)</source>
        <translation>Colour of the special day (only with “Custom”)</translation>
    </message>
    <message>
        <source>附註</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>對話方塊的附註</source>
        <translation>The note the reminder box shows</translation>
    </message>
    <message>
        <source>在特別日當日顯示對話方塊</source>
        <translation>Remind me with a box on the day</translation>
    </message>
    <message>
        <source>打鉤後在特別日附註的內容會以對話方塊顯示出來</source>
        <translation>When ticked, the note is shown in a box on the special day</translation>
    </message>
    <message>
        <source>試驗顯示</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>試驗顯示特別日對話方塊</source>
        <translation>Show the reminder box as it will appear</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>反應設定然後關閉</source>
        <translation>Apply the settings and close</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>不管設定然後關閉</source>
        <translation>Discard the changes and close</translation>
    </message>
    <message>
        <source>註解  (&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>顯示註解</source>
        <translation>Show the help</translation>
    </message>
</context>
<context>
    <name>morvent::HelpViewer</name>
    <message>
        <source>請輸入要找的字（&amp;S）：</source>
        <translation>&amp;Search for:</translation>
    </message>
    <message>
        <source>檢索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>項目：</source>
        <translation>Topics:</translation>
    </message>
    <message>
        <source>顯示（&amp;D）</source>
        <translation>&amp;Display</translation>
    </message>
    <message>
        <source>關閉</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>目錄（&amp;C）</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>上一頁（&amp;B）</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>qrc:/help/topic-%1.html</source>
        <comment>the help pages in this language</comment>
        <translation>qrc:/help/en/topic-%1.html</translation>
    </message>
    <message>
        <source>註解的內容</source>
        <translation>Help text</translation>
    </message>
    <message>
        <source>項目</source>
        <translation>Topics</translation>
    </message>
</context>
<context>
    <name>morvent::TAboutBox</name>
    <message>
        <source>版本訊息</source>
        <translation>About Morvent</translation>
    </message>
    <message>
        <source>版本 %1（%2）</source>
        <translation>Version %1 (%2)</translation>
    </message>
    <message>
        <source>在桌面的壁紙上描畫月曆的軟體。
以「-OnlyDraw」附加項啟動時，只在壁紙上描畫今天的月曆後就結束。</source>
        <translation>Draws a calendar onto your desktop wallpaper.
Started with “-OnlyDraw”, it draws today’s calendar onto the wallpaper and quits.</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Morvent 是自由軟體：您可以依自由軟體基金會發布的 GNU 通用公共授權條款第 3 版，或（由您選擇）任何更新的版本，再發布或修改它。本軟體不提供任何擔保。</source>
        <translation>Morvent is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with no warranty.</translation>
    </message>
    <message>
        <source>GNU 通用公共授權條款</source>
        <translation>GNU General Public License</translation>
    </message>
    <message>
        <source>Morvent 的圖示</source>
        <translation>Morvent icon</translation>
    </message>
</context>
<context>
    <name>morvent::TAddHolidayForm</name>
    <message>
        <source>假日的追加</source>
        <translation>Add Holiday</translation>
    </message>
    <message>
        <source>請輸入追加的假日的日期。</source>
        <translation>Enter the day of the holiday to add.</translation>
    </message>
    <message>
        <source>月</source>
        <translation>/</translation>
    </message>
    <message>
        <source>日</source>
        <translation>(m/d)</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>この日付は無効です！</source>
        <translation>This date does not exist.</translation>
    </message>
    <message>
        <source>月份</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Day</translation>
    </message>
</context>
<context>
    <name>morvent::TAddSpecialdayForm</name>
    <message>
        <source>登錄名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>特別日的登錄名</source>
        <translation>Name of the special day</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>morvent::TCheckForm</name>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>下回，不要顯示這訊息</source>
        <translation>Don&apos;t show this message again</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>要</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>不要</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>morvent::TDayListControls</name>
    <message>
        <source>特別日的設定</source>
        <translation>Special Days</translation>
    </message>
    <message>
        <source>設定特別日</source>
        <translation>Set up special days</translation>
    </message>
    <message>
        <source>登錄的特別日（按右鈕來設定）</source>
        <translation>Registered special days (right-click to edit)</translation>
    </message>
    <message>
        <source>假日的設定</source>
        <translation>Holidays</translation>
    </message>
    <message>
        <source>設定假日</source>
        <translation>Set up holidays</translation>
    </message>
    <message>
        <source>登錄在這個月的假日（按右鈕來設定）</source>
        <translation>Holidays set in this month (right-click to edit)</translation>
    </message>
</context>
<context>
    <name>morvent::TDelHolidayForm</name>
    <message>
        <source>假日的刪除</source>
        <translation>Delete Holiday</translation>
    </message>
    <message>
        <source>請選擇想刪除的假日</source>
        <translation>Choose the holiday to delete</translation>
    </message>
    <message>
        <source>月</source>
        <translation>/</translation>
    </message>
    <message>
        <source>日</source>
        <translation>(m/d)</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1月%2日的假日設定刪除
好嗎？</source>
        <translation>Delete the holiday on %1/%2?</translation>
    </message>
    <message>
        <source>假日的刪除的確認</source>
        <translation>Confirm Deletion</translation>
    </message>
    <message>
        <source>月份</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Day</translation>
    </message>
</context>
<context>
    <name>morvent::TFontSamples</name>
    <message>
        <source>已設定好的字形的樣本</source>
        <translation>Samples of the chosen fonts</translation>
    </message>
    <message>
        <source>字形    (&amp;F)</source>
        <translation>&amp;Font...</translation>
    </message>
    <message>
        <source>字形的指定</source>
        <translation>Choose the fonts</translation>
    </message>
    <message>
        <source>設定好的年月字形樣本（用按鈕設定）</source>
        <translation>Font of the year and month (set with the button)</translation>
    </message>
    <message>
        <source>設定好的日的字形樣本（用按鈕設定）</source>
        <translation>Font of the days (set with the button)</translation>
    </message>
    <message>
        <source>設定好的星期字形樣本（用按鈕設定）</source>
        <translation>Font of the weekdays (set with the button)</translation>
    </message>
</context>
<context>
    <name>morvent::THolidayForm</name>
    <message>
        <source>假日的設定</source>
        <translation>Holidays</translation>
    </message>
    <message>
        <source>月的選擇</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>已設定的假日</source>
        <translation>Holidays set</translation>
    </message>
    <message>
        <source>%1月</source>
        <comment>a month, %1 in full-width digits</comment>
        <translation>Month %1</translation>
    </message>
    <message>
        <source>選擇要設為假日的日期</source>
        <translation>Choose the month to set holidays in</translation>
    </message>
    <message>
        <source>這個月內被設定的假日</source>
        <translation>Holidays set in this month</translation>
    </message>
    <message>
        <source>將今天設為假日</source>
        <translation>Make Today a Holiday</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>假日的追加</source>
        <translation>Add Holiday</translation>
    </message>
    <message>
        <source>刪除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>刪除已設好的假日</source>
        <translation>Delete a holiday set before</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>反應設定後關閉</source>
        <translation>Apply the settings and close</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>不管設定將關閉</source>
        <translation>Discard the changes and close</translation>
    </message>
    <message>
        <source>註解  (&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>顯示註解</source>
        <translation>Show the help</translation>
    </message>
    <message>
        <source>今天是%1月%2日</source>
        <translation>Today is %1/%2</translation>
    </message>
    <message>
        <source>該月的日本國定假日（不能刪除）</source>
        <translation>National holidays (cannot be deleted)</translation>
    </message>
    <message>
        <source>依照當年法律的國定假日</source>
        <translation>National holidays under the law of that year</translation>
    </message>
</context>
<context>
    <name>morvent::TMainPage</name>
    <message>
        <source>一月表示(通常)</source>
        <translation>One month (normal)</translation>
    </message>
    <message>
        <source>前1星期起一個月</source>
        <translation>One month from a week ago</translation>
    </message>
    <message>
        <source>前2星期起一個月</source>
        <translation>One month from 2 weeks ago</translation>
    </message>
    <message>
        <source>前3星期起一個月</source>
        <translation>One month from 3 weeks ago</translation>
    </message>
    <message>
        <source>後1個月</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>每半個月</source>
        <translation>Half-month steps</translation>
    </message>
    <message>
        <source>2個月橫(前,今)</source>
        <translation>2 months across (last, this)</translation>
    </message>
    <message>
        <source>2個月橫(今,來)</source>
        <translation>2 months across (this, next)</translation>
    </message>
    <message>
        <source>2個月縱(前,今)</source>
        <translation>2 months down (last, this)</translation>
    </message>
    <message>
        <source>2個月縱(今,來)</source>
        <translation>2 months down (this, next)</translation>
    </message>
    <message>
        <source>3個月橫(前前,前,今)</source>
        <translation>3 months across (2 ago, last, this)</translation>
    </message>
    <message>
        <source>3個月橫(前,今,來)</source>
        <translation>3 months across (last, this, next)</translation>
    </message>
    <message>
        <source>3個月橫(今,來,下下)</source>
        <translation>3 months across (this, next, after next)</translation>
    </message>
    <message>
        <source>3個月縱(前前,前,今)</source>
        <translation>3 months down (2 ago, last, this)</translation>
    </message>
    <message>
        <source>3個月縱(前,今,來)</source>
        <translation>3 months down (last, this, next)</translation>
    </message>
    <message>
        <source>3個月縱(今,來,下下)</source>
        <translation>3 months down (this, next, after next)</translation>
    </message>
    <message>
        <source>將年月靠中央</source>
        <translation>Year and month centred</translation>
    </message>
    <message>
        <source>將年月靠左</source>
        <translation>Year and month on the left</translation>
    </message>
    <message>
        <source>將年月靠右</source>
        <translation>Year and month on the right</translation>
    </message>
    <message>
        <source>將年靠左，月靠右</source>
        <translation>Year left, month right</translation>
    </message>
    <message>
        <source>從端來的距離</source>
        <translation>Distance from the edge</translation>
    </message>
    <message>
        <source>從上端來的距離</source>
        <translation>Distance from the top</translation>
    </message>
    <message>
        <source>文字間</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>和年月的文字間</source>
        <translation>Space after year and month</translation>
    </message>
    <message>
        <source>Ｘ座標</source>
        <translation>X position</translation>
    </message>
    <message>
        <source>Ｙ座標</source>
        <translation>Y position</translation>
    </message>
    <message>
        <source>橫方向的文字間</source>
        <translation>Horizontal spacing</translation>
    </message>
    <message>
        <source>縱方向的文字間</source>
        <translation>Vertical spacing</translation>
    </message>
    <message>
        <source>從左端來的距離</source>
        <translation>Distance from the left</translation>
    </message>
    <message>
        <source>這最大值是依畫面的大小而不同</source>
        <translation>The largest value depends on the size of the screen</translation>
    </message>
    <message>
        <source>文字間隔的指定</source>
        <translation>Set the spacing</translation>
    </message>
    <message>
        <source>全部是同樣字形</source>
        <translation>Same font for all</translation>
    </message>
    <message>
        <source>全部使用同一字形</source>
        <translation>Use one font for everything</translation>
    </message>
    <message>
        <source>表示形式</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>將月曆顯示在上端</source>
        <translation>Show the calendar along the top</translation>
    </message>
    <message>
        <source>將月曆顯示在下端</source>
        <translation>Show the calendar along the bottom</translation>
    </message>
    <message>
        <source>顯示月曆在左端</source>
        <translation>Show the calendar down the left side</translation>
    </message>
    <message>
        <source>將月曆顯示為７欄</source>
        <translation>Show the calendar in seven columns</translation>
    </message>
    <message>
        <source>顯示月曆在右端</source>
        <translation>Show the calendar down the right side</translation>
    </message>
    <message>
        <source>月曆的表示方法</source>
        <translation>How the calendar is shown</translation>
    </message>
    <message>
        <source>年月的表示方法的選擇(７列表示時)</source>
        <translation>Where the year and month go (seven-column layout)</translation>
    </message>
    <message>
        <source>從星期一開始</source>
        <translation>Week starts on Monday</translation>
    </message>
    <message>
        <source>７列表示時，從星期一開始一星期</source>
        <translation>In the seven-column layout, start each week on Monday</translation>
    </message>
    <message>
        <source>顯示週數</source>
        <translation>Show week numbers</translation>
    </message>
    <message>
        <source>７列表示時，在每一行前面顯示週數（從星期一開始時依 ISO 8601，從星期天開始時含1月1日的那一週為第1週）</source>
        <translation>In the seven-column layout, show each row&apos;s week number before it (ISO 8601 when weeks start on Monday; when they start on Sunday, week 1 is the week with 1 January)</translation>
    </message>
</context>
<context>
    <name>morvent::TMorventForm</name>
    <message>
        <source>主畫面（&amp;M）</source>
        <translation>&amp;Main</translation>
    </message>
    <message>
        <source>附加項目  （&amp;O）</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>其他  （&amp;E）</source>
        <translation>Oth&amp;er</translation>
    </message>
    <message>
        <source>描畫(&amp;D)</source>
        <translation>&amp;Draw</translation>
    </message>
    <message>
        <source>在桌面上描畫出月曆（用右鈕來畫）</source>
        <translation>Draw the calendar on the desktop (right-click for more)</translation>
    </message>
    <message>
        <source>返回原處(&amp;R)</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>將桌面返回原來狀況。按右鈕利用附加機能來返回</source>
        <translation>Restore the desktop as it was. Right-click for more ways to restore</translation>
    </message>
    <message>
        <source>註解  (&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>顯示註解（用右鈕能檢索項目）</source>
        <translation>Show the help (right-click to search topics)</translation>
    </message>
    <message>
        <source>結束(&amp;Q)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>結束Morvent</source>
        <translation>Quit Morvent</translation>
    </message>
</context>
<context>
    <name>morvent::TOptionsPage</name>
    <message>
        <source>不表示</source>
        <translation>None</translation>
    </message>
    <message>
        <source>文字加色</source>
        <translation>Coloured text</translation>
    </message>
    <message>
        <source>背景是實圓</source>
        <translation>Filled circle</translation>
    </message>
    <message>
        <source>背景是圓圈</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>背景是四角形</source>
        <translation>Filled square</translation>
    </message>
    <message>
        <source>背景是四角線</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>文字加下線</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>表示色</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>明亮的色</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>自動設定明亮的配色</source>
        <translation>Set a light colour scheme</translation>
    </message>
    <message>
        <source>暗的色</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>自動設定暗的配色</source>
        <translation>Set a dark colour scheme</translation>
    </message>
    <message>
        <source>顯示時附加項目</source>
        <translation>Display Options</translation>
    </message>
    <message>
        <source>選擇年的表示方法</source>
        <translation>Choose how the year is shown</translation>
    </message>
    <message>
        <source>選擇月的表示方法</source>
        <translation>Choose how the month is shown</translation>
    </message>
    <message>
        <source>選擇星期的表示方法</source>
        <translation>Choose how the weekdays are shown</translation>
    </message>
    <message>
        <source>選擇今天的表示方法</source>
        <translation>Choose how today is marked</translation>
    </message>
    <message>
        <source>文字影子</source>
        <translation>Text shadow</translation>
    </message>
    <message>
        <source>是否加上文字的影子</source>
        <translation>Whether the text casts a shadow</translation>
    </message>
    <message>
        <source>星期變小點</source>
        <translation>Smaller weekdays</translation>
    </message>
    <message>
        <source>將星期顯示小點（約60％）</source>
        <translation>Show the weekdays smaller (about 60%)</translation>
    </message>
    <message>
        <source>日加框</source>
        <translation>Box days</translation>
    </message>
    <message>
        <source>將日加四角框</source>
        <translation>Draw a box around each day</translation>
    </message>
    <message>
        <source>傾斜</source>
        <translation>Slant</translation>
    </message>
    <message>
        <source>月跟月銜接時的斜線的傾斜度（顯示方法唯一個月時是沒有意義）</source>
        <translation>Slant of the line between two months (no effect when one month is shown)</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>星期</source>
        <translation>Weekdays</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>星期天</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>星期天的色</source>
        <translation>Colour of Sundays</translation>
    </message>
    <message>
        <source>星期一～五</source>
        <translation>Mon–Fri</translation>
    </message>
    <message>
        <source>星期一～五的色</source>
        <translation>Colour of Monday to Friday</translation>
    </message>
    <message>
        <source>星期六</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>星期六的色</source>
        <translation>Colour of Saturdays</translation>
    </message>
    <message>
        <source>假日</source>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>假日的色</source>
        <translation>Colour of holidays</translation>
    </message>
    <message>
        <source>今天的顏色</source>
        <translation>Colour of today</translation>
    </message>
    <message>
        <source>年,月</source>
        <translation>Year, month</translation>
    </message>
    <message>
        <source>年跟月的色</source>
        <translation>Colour of the year and month</translation>
    </message>
    <message>
        <source>文字影子的色</source>
        <translation>Colour of the text shadow</translation>
    </message>
    <message>
        <source>加框</source>
        <translation>Day box</translation>
    </message>
    <message>
        <source>加框日期的色</source>
        <translation>Colour of the day boxes</translation>
    </message>
</context>
<context>
    <name>morvent::TOtherPage</name>
    <message>
        <source>正常樣</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>橫向交互連接</source>
        <translation>Staggered across</translation>
    </message>
    <message>
        <source>縱向交互連接</source>
        <translation>Staggered down</translation>
    </message>
    <message>
        <source>壁紙貼瓷磚樣格式</source>
        <translation>Tiling</translation>
    </message>
    <message>
        <source>將小壁紙顯示呈貼瓷磚樣時能發揮效果</source>
        <translation>Takes effect when a small wallpaper is tiled</translation>
    </message>
    <message>
        <source>捷徑</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Startup</translation>
    </message>
    <message>
        <source>加上 -OnlyDraw附加項，自動登錄到Startup上</source>
        <translation>Run at startup with -OnlyDraw</translation>
    </message>
    <message>
        <source>桌面</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>在桌面上作捷徑</source>
        <translation>Put a shortcut on the desktop</translation>
    </message>
    <message>
        <source>不進行春分，秋分的自動計算</source>
        <translation>Do not compute the equinox days</translation>
    </message>
    <message>
        <source>打鉤後就不會自動計算春分．秋分</source>
        <translation>When ticked, the vernal and autumnal equinox days are not computed</translation>
    </message>
    <message>
        <source>顯示日本的國定假日</source>
        <translation>Show Japanese national holidays</translation>
    </message>
    <message>
        <source>打鉤後依照當年的法律將日本的國定假日（含補假）畫成假日顏色</source>
        <translation>When ticked, Japan’s national holidays under the law of each year (substitute holidays included) are drawn in the holiday colour</translation>
    </message>
    <message>
        <source>每天午夜更新</source>
        <translation>Refresh at midnight</translation>
    </message>
    <message>
        <source>版本訊息      (&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>顯示有關此軟體的概要</source>
        <translation>Show what this program is</translation>
    </message>
    <message>
        <source>選擇在哪一個螢幕上描畫月曆</source>
        <translation>Choose the screen the calendar is drawn on</translation>
    </message>
    <message>
        <source>描畫月曆的螢幕(&amp;S)</source>
        <translation>Calendar &amp;screen</translation>
    </message>
    <message>
        <source>主螢幕</source>
        <translation>Primary screen</translation>
    </message>
    <message>
        <source>（%1×%2）</source>
        <translation> (%1×%2)</translation>
    </message>
    <message>
        <source>%1（%2×%3）</source>
        <translation>%1 (%2×%3)</translation>
    </message>
    <message>
        <source>螢幕</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>・主螢幕</source>
        <translation>, primary</translation>
    </message>
    <message>
        <source>%1（未連接，現在畫在主螢幕上）</source>
        <translation>%1 (not connected, drawn on the primary screen now)</translation>
    </message>
    <message>
        <source>登錄到Startup後，月曆會在登入時、過了午夜後及從休眠恢復後重新描繪</source>
        <translation>Once Morvent is at Startup, the calendar is redrawn at logon, after midnight and after a resume</translation>
    </message>
    <message>
        <source>登錄到Startup後，月曆會在登入時重新描繪。沒有執行中的systemd使用者管理程式，所以過了午夜後及從休眠恢復後不會重新描繪</source>
        <translation>Once Morvent is at Startup, the calendar is redrawn at logon. No systemd user manager is running, so it is not redrawn after midnight or after a resume</translation>
    </message>
    <message>
        <source>選擇放著 .ics 檔案的資料夾</source>
        <translation>Choose a folder of .ics files</translation>
    </message>
    <message>
        <source>選擇 iCalendar 檔案</source>
        <translation>Choose an iCalendar file</translation>
    </message>
    <message>
        <source>iCalendar 檔案 (*.ics *.ical)</source>
        <translation>iCalendar files (*.ics *.ical)</translation>
    </message>
    <message>
        <source>所有檔案 (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>我的行事曆</source>
        <translation>Your calendars</translation>
    </message>
    <message>
        <source>畫在月曆上的 iCalendar 檔案及資料夾，有行程的日子用各自的顏色畫出</source>
        <translation>The iCalendar files and folders drawn on the calendar; days with events take each one&apos;s colour</translation>
    </message>
    <message>
        <source>加入檔案(&amp;I)…</source>
        <translation>Add &amp;file…</translation>
    </message>
    <message>
        <source>選擇一個 iCalendar 檔案（.ics）加入清單</source>
        <translation>Choose an iCalendar file (.ics) to add to the list</translation>
    </message>
    <message>
        <source>加入資料夾(&amp;L)…</source>
        <translation>Add f&amp;older…</translation>
    </message>
    <message>
        <source>選擇一個放著 .ics 檔案的資料夾（例如 vdirsyncer 同步的資料夾）加入清單</source>
        <translation>Choose a folder of .ics files (such as one vdirsyncer keeps in step) to add to the list</translation>
    </message>
    <message>
        <source>顏色(&amp;C)…</source>
        <translation>&amp;Colour…</translation>
    </message>
    <message>
        <source>選擇畫出所選行事曆的行程日子的顏色</source>
        <translation>Choose the colour of the selected calendar&apos;s days with events</translation>
    </message>
    <message>
        <source>移除(&amp;V)</source>
        <translation>Remo&amp;ve</translation>
    </message>
    <message>
        <source>從清單中移除所選的行事曆（檔案本身不會被刪除）</source>
        <translation>Take the selected calendar off the list (the file itself is not deleted)</translation>
    </message>
    <message>
        <source>提醒今天的行程(&amp;N)</source>
        <translation>Remi&amp;nd me of today&apos;s events</translation>
    </message>
    <message>
        <source>打鉤後所選行事曆今天的行程會和特別日一起提醒</source>
        <translation>When ticked, today&apos;s events of the selected calendar are reminded together with the special days</translation>
    </message>
    <message>
        <source>GNOME 行事曆 %1</source>
        <translation>GNOME calendar %1</translation>
    </message>
    <message>
        <source>%1（提醒）</source>
        <translation>%1 (reminders)</translation>
    </message>
    <message>
        <source>顏色 %1</source>
        <translation>Colour %1</translation>
    </message>
    <message>
        <source>加入 GNOME 行事曆</source>
        <translation>Add GNOME calendar</translation>
    </message>
    <message>
        <source>GNOME 行事曆(&amp;G)：</source>
        <translation>&amp;GNOME calendars:</translation>
    </message>
    <message>
        <source>GNOME 行事曆</source>
        <translation>GNOME calendars</translation>
    </message>
    <message>
        <source>Evolution Data Server 中開啟的行事曆（GNOME 行事曆、Evolution 及線上帳號的行事曆）</source>
        <translation>The calendars switched on in Evolution Data Server (those of GNOME Calendar, Evolution and the online accounts)</translation>
    </message>
    <message>
        <source>加入 GNOME 行事曆(&amp;G)…</source>
        <translation>Add &amp;GNOME calendar…</translation>
    </message>
    <message>
        <source>從 Evolution Data Server 開啟的行事曆（GNOME 行事曆、Evolution 及線上帳號的行事曆）中選一個加入清單</source>
        <translation>Choose one of the calendars switched on in Evolution Data Server (those of GNOME Calendar, Evolution and the online accounts) to add to the list</translation>
    </message>
</context>
<context>
    <name>morvent::TSpecialdayForm</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>特別日的設定</source>
        <translation>Special Days</translation>
    </message>
    <message>
        <source>その日付は存在しません！</source>
        <translation>That date does not exist.</translation>
    </message>
    <message>
        <source>すいません</source>
        <translation>Sorry</translation>
    </message>
    <message>
        <source>まことに申し訳ありませんが「半角￥」は使えません。
削除させてもらいます。</source>
        <translation>Sorry, the backslash (\) cannot be used.
It has been removed.</translation>
    </message>
    <message>
        <source>對不起</source>
        <translation>Sorry</translation>
    </message>
    <message>
        <source>真對不起，不能使用「半角￥」。
將刪除。</source>
        <translation>Sorry, the backslash (\) cannot be used.
It has been removed.</translation>
    </message>
    <message>
        <source>請輸入名字！</source>
        <translation>Please enter a name.</translation>
    </message>
    <message>
        <source>只能登錄３０個特別日</source>
        <translation>Up to 30 special days can be registered</translation>
    </message>
    <message>
        <source>特別日的新追加</source>
        <translation>New Special Day</translation>
    </message>
    <message>
        <source>已經有相同的名字登錄在上面</source>
        <translation>That name is already registered</translation>
    </message>
    <message>
        <source>特別日的登錄名變更</source>
        <translation>Rename Special Day</translation>
    </message>
    <message>
        <source>已經有相同的登錄名！</source>
        <translation>That name is already registered.</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>「%1」刪除
好嗎？</source>
        <translation>Delete “%1”?</translation>
    </message>
    <message>
        <source>新增加特別日嗎？</source>
        <translation>Add a new special day?</translation>
    </message>
    <message>
        <source>%1年沒有%2這一天。</source>
        <translation>There is no %2 in %1.</translation>
    </message>
    <message>
        <source>今天是什日子？</source>
        <translation>What day is today?</translation>
    </message>
    <message>
        <source>今天 %1 是、
%2</source>
        <translation>Today, %1, is
%2</translation>
    </message>
</context>
</TS>
