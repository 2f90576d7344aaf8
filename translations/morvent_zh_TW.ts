<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Messages</name>
    <message>
        <source>錯誤</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Morvent已被啟動！</source>
        <translation>Morvent已被啟動！</translation>
    </message>
    <message>
        <source>今日 %1 は、
%2</source>
        <translation>今天 %1 是、
%2</translation>
    </message>
    <message>
        <source>發生了無法預期的錯誤。</source>
        <translation>發生了無法預期的錯誤。</translation>
    </message>
    <message>
        <source>今日は何の日？</source>
        <translation>今天是什麼日子？</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Morvent好像沒有登錄在Startup上，要登錄嗎？</source>
        <translation>Morvent好像沒有登錄在Startup上，要登錄嗎？</translation>
    </message>
    <message>
        <source>將星期變小表示時請使用True Type字形</source>
        <translation>將星期變小表示時請使用True Type字形</translation>
    </message>
    <message>
        <source>使用民國時請設定中文字形</source>
        <translation>使用民國時請設定中文字形</translation>
    </message>
    <message>
        <source>使用「月」表示時請設定中文字形</source>
        <translation>使用「月」表示時請設定中文字形</translation>
    </message>
    <message>
        <source>使用中國話表示時請設定中文字形</source>
        <translation>使用中國話表示時請設定中文字形</translation>
    </message>
    <message>
        <source>嚴重錯誤</source>
        <translation>嚴重錯誤</translation>
    </message>
    <message>
        <source>設定已損壞：缺少假日清單。
按「確定」會把所有設定重設為初始值，原來的設定檔會先另存一份附日期的副本；按「取消」則結束程式，不變更任何設定。</source>
        <translation>設定已損壞：缺少假日清單。
按「確定」會把所有設定重設為初始值，原來的設定檔會先另存一份附日期的副本；按「取消」則結束程式，不變更任何設定。</translation>
    </message>
    <message>
        <source>設定沒有被重設。</source>
        <translation>設定沒有被重設。</translation>
    </message>
    <message>
        <source>請重新啟動 Morvent。</source>
        <translation>請重新啟動 Morvent。</translation>
    </message>
    <message>
        <source>原來的設定已另存為：
%1
請重新啟動 Morvent。</source>
        <translation>原來的設定已另存為：
%1
請重新啟動 Morvent。</translation>
    </message>
    <message>
        <source>謝辭</source>
        <translation>謝辭</translation>
    </message>
    <message>
        <source>謝謝您抓下此軟體。
從現在開始將初期狀態設定於REGISTORY上。
請永遠愛護它，並請多多指教。 Morvent 開發團隊</source>
        <translation>謝謝您抓下此軟體。
從現在開始將初期狀態設定於REGISTORY上。
請永遠愛護它，並請多多指教。 Morvent 開發團隊</translation>
    </message>
    <message>
        <source>登錄到Startup</source>
        <translation>登錄到Startup</translation>
    </message>
    <message>
        <source>將Morvent附加「-OnlyDraw」登錄到Startup上。
好嗎？</source>
        <translation>將Morvent附加「-OnlyDraw」登錄到Startup上。
好嗎？</translation>
    </message>
    <message>
        <source>登錄到桌面</source>
        <translation>登錄到桌面</translation>
    </message>
    <message>
        <source>作這軟體的捷徑到桌面上。
好嗎？</source>
        <translation>作這軟體的捷徑到桌面上。
好嗎？</translation>
    </message>
    <message>
        <source>在桌面已做好捷徑！</source>
        <translation>在桌面已做好捷徑！</translation>
    </message>
    <message>
        <source>月曆照樣繪製，但這些設定沒有被儲存。</source>
        <translation>月曆照樣繪製，但這些設定沒有被儲存。</translation>
    </message>
    <message>
        <source>桌布的原設定無法保存，所以月曆沒有設定為桌布。</source>
        <translation>桌布的原設定無法保存，所以月曆沒有設定為桌布。</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>ビットマップファイルを作成できませんでした。
ハードディスクの空き容量を増やしてから、再度実行させてください。</source>
        <translation>無法建立點陣圖檔。
請先騰出硬碟空間，再執行一次。</translation>
    </message>
    <message>
        <source>There is no picture to draw the calendar on</source>
        <translation>沒有可以描畫月曆的圖片</translation>
    </message>
    <message>
        <source>桌布的設定沒有被讀取，所以月曆不能設定為桌布。請重新啟動Morvent。</source>
        <translation>桌布的設定沒有被讀取，所以月曆不能設定為桌布。請重新啟動Morvent。</translation>
    </message>
    <message>
        <source>原因不明のエラー。壁紙の設定が見つかりません。</source>
        <translation>發生原因不明的錯誤，找不到桌布的設定。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write %1: already finished</source>
        <translation>無法寫入 %1：已經寫完了</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file</source>
        <translation>無法讀取 %1：它不是一般的檔案</translation>
    </message>
    <message>
        <source>Cannot use the folder %1: %2</source>
        <translation>無法使用資料夾 %1：%2</translation>
    </message>
    <message>
        <source>Cannot find the home folder: HOME is not set to an absolute path</source>
        <translation>找不到個人資料夾：HOME 沒有設定為絕對路徑</translation>
    </message>
    <message>
        <source>Cannot find the desktop folder</source>
        <translation>找不到桌面的資料夾</translation>
    </message>
    <message>
        <source>No special folder is chosen for the shortcut</source>
        <translation>沒有選擇放捷徑的特殊資料夾</translation>
    </message>
    <message>
        <source>The shortcut&apos;s file name holds a NUL character</source>
        <translation>捷徑的檔名含有 NUL 字元</translation>
    </message>
    <message>
        <source>The shortcut&apos;s file name &quot;%1&quot; has no name part</source>
        <translation>捷徑的檔名「%1」沒有名稱的部分</translation>
    </message>
    <message>
        <source>Cannot make the shortcut: it names no program</source>
        <translation>無法作捷徑：沒有指定程式</translation>
    </message>
    <message>
        <source>Cannot make the shortcut: it has no file name</source>
        <translation>無法作捷徑：它沒有檔名</translation>
    </message>
    <message>
        <source>Cannot make the folder %1 for the shortcut: %2</source>
        <translation>無法建立放捷徑的資料夾 %1：%2</translation>
    </message>
    <message>
        <source>Cannot read the setting %1 from %2: %3</source>
        <translation>無法從 %2 讀取設定 %1：%3</translation>
    </message>
    <message>
        <source>Cannot store the setting %1 in %2: %3</source>
        <translation>無法把設定 %1 儲存到 %2：%3</translation>
    </message>
    <message>
        <source>Invalid setting name %1 for %2</source>
        <translation>%2 的設定名稱 %1 無效</translation>
    </message>
    <message>
        <source>Cannot keep a copy of %1: %2</source>
        <translation>無法另存 %1 的副本：%2</translation>
    </message>
    <message>
        <source>The program&apos;s path holds a line break: %1</source>
        <translation>程式的路徑含有換行：%1</translation>
    </message>
    <message>
        <source>Neither XDG_CONFIG_HOME nor HOME is set; the refresh timer has no folder.</source>
        <translation>XDG_CONFIG_HOME 和 HOME 都沒有設定，所以每天更新的計時器沒有資料夾可放。</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>無法建立 %1：%2</translation>
    </message>
    <message>
        <source>Cannot link %1: %2</source>
        <translation>無法建立連結 %1：%2</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>已刪除 %1</translation>
    </message>
    <message>
        <source>Took the line &quot;%1&quot; out of %2</source>
        <translation>已從 %2 拿掉「%1」這一行</translation>
    </message>
    <message>
        <source>Switched off the refresh after midnight</source>
        <translation>已關閉過了午夜後的重新描繪</translation>
    </message>
    <message>
        <source>Morvent no longer draws the calendar at logon.</source>
        <translation>Morvent 不會再在登入時描繪月曆了。</translation>
    </message>
    <message>
        <source>Morvent was not set to draw the calendar at logon.</source>
        <translation>Morvent 並沒有登錄為在登入時描繪月曆。</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>無法刪除 %1：%2</translation>
    </message>
    <message>
        <source>The display cannot be opened (DISPLAY=%1, WAYLAND_DISPLAY=%2), so the settings window cannot be shown.</source>
        <translation>無法開啟顯示器（DISPLAY=%1，WAYLAND_DISPLAY=%2），所以不能顯示設定視窗。</translation>
    </message>
    <message>
        <source>No display is available (neither DISPLAY nor WAYLAND_DISPLAY is set), so the settings window cannot be shown. &quot;morvent -OnlyDraw&quot; draws the calendar without it.</source>
        <translation>沒有可用的顯示器（DISPLAY 和 WAYLAND_DISPLAY 都沒有設定），所以不能顯示設定視窗。「morvent -OnlyDraw」不用設定視窗就能描畫月曆。</translation>
    </message>
    <message>
        <source>今日 %1 的行程：
%2</source>
        <translation>今日 %1 的行程：
%2</translation>
    </message>
    <message>
        <source>行事曆「%1」不存在或無法讀取，月曆照樣繪製，但不含它的行程。</source>
        <translation>行事曆「%1」不存在或無法讀取，月曆照樣繪製，但不含它的行程。</translation>
    </message>
    <message>
        <source>行事曆「%1」不是 iCalendar 檔案，月曆照樣繪製，但不含它的行程。</source>
        <translation>行事曆「%1」不是 iCalendar 檔案，月曆照樣繪製，但不含它的行程。</translation>
    </message>
    <message>
        <source>行事曆「%1」不完整（檔案在中途被截斷），月曆照樣繪製，但不含它的行程。</source>
        <translation>行事曆「%1」不完整（檔案在中途被截斷），月曆照樣繪製，但不含它的行程。</translation>
    </message>
    <message>
        <source>行事曆「%1」太大（超過 10 MB 或 100,000 個行程），月曆照樣繪製，但不含它的行程。</source>
        <translation>行事曆「%1」太大（超過 10 MB 或 100,000 個行程），月曆照樣繪製，但不含它的行程。</translation>
    </message>
    <message>
        <source>已登錄到Startup！
月曆會在登入時重新描繪。</source>
        <translation>已登錄到Startup！
月曆會在登入時重新描繪。</translation>
    </message>
    <message>
        <source>已登錄到Startup！
月曆會在登入時、過了午夜後及從休眠恢復後重新描繪。</source>
        <translation>已登錄到Startup！
月曆會在登入時、過了午夜後及從休眠恢復後重新描繪。</translation>
    </message>
    <message>
        <source>已登錄到Startup！
月曆會在登入時重新描繪。
沒有執行中的systemd使用者管理程式，所以過了午夜後及從休眠恢復後不會重新描繪。</source>
        <translation>已登錄到Startup！
月曆會在登入時重新描繪。
沒有執行中的systemd使用者管理程式，所以過了午夜後及從休眠恢復後不會重新描繪。</translation>
    </message>
    <message>
        <source>Unknown desktop &apos;%1&apos; in MORVENT_DESKTOP; use one of: %2</source>
        <translation>MORVENT_DESKTOP 中的桌面「%1」不明；請使用下列其中之一：%2</translation>
    </message>
    <message>
        <source>This Wayland session&apos;s desktop, %1, is not one Morvent can set the wallpaper of. Its compositor cannot be reached to ask for the layer shell. Supported desktops: %2. MORVENT_DESKTOP chooses one of: %3</source>
        <translation>這個 Wayland 工作階段的桌面 %1 不是 Morvent 能設定桌布的桌面。無法連上它的合成器來詢問是否有 layer shell。支援的桌面：%2。可用 MORVENT_DESKTOP 從下列其中之一選擇：%3</translation>
    </message>
    <message>
        <source>This Wayland session&apos;s desktop, %1, is not one Morvent can set the wallpaper of. Its compositor does not offer the layer shell (%4) that a background needs. Supported desktops: %2. MORVENT_DESKTOP chooses one of: %3</source>
        <translation>這個 Wayland 工作階段的桌面 %1 不是 Morvent 能設定桌布的桌面。它的合成器沒有提供顯示背景所需的 layer shell（%4）。支援的桌面：%2。可用 MORVENT_DESKTOP 從下列其中之一選擇：%3</translation>
    </message>
    <message>
        <source>Cannot create the desktop folder %1: %2</source>
        <translation>無法建立桌面的資料夾 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write %1 to %2: %3</source>
        <translation>無法把 %1 寫入 %2：%3</translation>
    </message>
    <message>
        <source>Plasma&apos;s desktop (plasmashell) shows no desktop</source>
        <translation>Plasma 的桌面（plasmashell）沒有顯示任何桌面</translation>
    </message>
    <message>
        <source>Plasma&apos;s desktop (plasmashell) names no screen for its desktop</source>
        <translation>Plasma 的桌面（plasmashell）沒有指出它的桌面在哪一個螢幕上</translation>
    </message>
    <message>
        <source>There is no session bus to reach Plasma&apos;s desktop (plasmashell) on</source>
        <translation>沒有可以連上 Plasma 桌面（plasmashell）的工作階段匯流排</translation>
    </message>
    <message>
        <source>Plasma&apos;s desktop (plasmashell) is not running on the session bus</source>
        <translation>Plasma 的桌面（plasmashell）沒有在工作階段匯流排上執行</translation>
    </message>
    <message>
        <source>Plasma&apos;s desktop (plasmashell) did not run the wallpaper script: %1</source>
        <translation>Plasma 的桌面（plasmashell）沒有執行設定桌布的腳本：%1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>無法讀取 %1</translation>
    </message>
    <message>
        <source>Cannot show %1: %2</source>
        <translation>無法顯示 %1：%2</translation>
    </message>
    <message>
        <source>The Wayland compositor at %1 cannot be reached</source>
        <translation>無法連上 %1 的 Wayland 合成器</translation>
    </message>
    <message>
        <source>The Wayland compositor at %1 shows no output</source>
        <translation>%1 的 Wayland 合成器沒有任何輸出（螢幕）</translation>
    </message>
    <message>
        <source>swaybg is not installed: on this compositor the calendar is shown by swaybg, from the package swaybg</source>
        <translation>沒有安裝 swaybg：在這個合成器上，月曆是由 swaybg 顯示的，請安裝 swaybg 套件</translation>
    </message>
    <message>
        <source>swaybg could not show %1 on the output %2</source>
        <translation>swaybg 無法在輸出 %2 上顯示 %1</translation>
    </message>
    <message>
        <source>The output %1 is gone</source>
        <translation>輸出 %1 已不存在</translation>
    </message>
    <message>
        <source>pcmanfm-qt&apos;s desktop is not running (no program owns %1 on the session bus), so the wallpaper cannot be shown</source>
        <translation>pcmanfm-qt 的桌面沒有在執行（工作階段匯流排上沒有程式擁有 %1），所以無法顯示桌布</translation>
    </message>
    <message>
        <source>pcmanfm-qt&apos;s desktop cannot be found: no X display is set (DISPLAY is empty)</source>
        <translation>找不到 pcmanfm-qt 的桌面：沒有設定 X 顯示器（DISPLAY 是空的）</translation>
    </message>
    <message>
        <source>pcmanfm-qt runs without its desktop on the X display &apos;%1&apos;, so the wallpaper cannot be shown (start it with &quot;pcmanfm-qt --desktop&quot;)</source>
        <translation>pcmanfm-qt 在 X 顯示器「%1」上執行時沒有開啟桌面，所以無法顯示桌布（請用「pcmanfm-qt --desktop」啟動）</translation>
    </message>
    <message>
        <source>pcmanfm-qt runs without its desktop on the Wayland display &apos;%1&apos;, so the wallpaper cannot be shown (start it with &quot;pcmanfm-qt --desktop&quot;)</source>
        <translation>pcmanfm-qt 在 Wayland 顯示器「%1」上執行時沒有開啟桌面，所以無法顯示桌布（請用「pcmanfm-qt --desktop」啟動）</translation>
    </message>
    <message>
        <source>Cannot show %1: the file does not exist</source>
        <translation>無法顯示 %1：檔案不存在</translation>
    </message>
    <message>
        <source>pcmanfm-qt cannot be started: %1</source>
        <translation>無法啟動 pcmanfm-qt：%1</translation>
    </message>
    <message>
        <source>pcmanfm-qt did not answer within %1 seconds</source>
        <translation>pcmanfm-qt 在 %1 秒內沒有回應</translation>
    </message>
    <message>
        <source>pcmanfm-qt %1 failed (exit status %2)</source>
        <translation>pcmanfm-qt %1 失敗了（結束狀態 %2）</translation>
    </message>
    <message>
        <source>sway shows no active output</source>
        <translation>sway 沒有任何使用中的輸出</translation>
    </message>
    <message>
        <source>SWAYSOCK is not set: sway&apos;s socket is unknown</source>
        <translation>沒有設定 SWAYSOCK：不知道 sway 的 socket 在哪裡</translation>
    </message>
    <message>
        <source>sway started no swaybg to show %1 (is its swaybg_command turned off?)</source>
        <translation>sway 沒有啟動 swaybg 來顯示 %1（是不是關掉了 swaybg_command？）</translation>
    </message>
    <message>
        <source>sway&apos;s output %1 is gone</source>
        <translation>sway 的輸出 %1 已不存在</translation>
    </message>
    <message>
        <source>sway cannot be reached at %1: %2</source>
        <translation>無法在 %1 連上 sway：%2</translation>
    </message>
    <message>
        <source>The X display &apos;%1&apos; does not name its monitors (RandR 1.5), so Xfce&apos;s wallpaper cannot be found</source>
        <translation>X 顯示器「%1」沒有提供螢幕的名稱（RandR 1.5），所以找不到 Xfce 的桌布</translation>
    </message>
    <message>
        <source>xfdesktop is not running, so nothing would show the wallpaper on the Xfce desktop</source>
        <translation>xfdesktop 沒有在執行，所以 Xfce 桌面上沒有程式能顯示桌布</translation>
    </message>
    <message>
        <source>The Xfce settings cannot be reached, there is no session bus: %1</source>
        <translation>沒有工作階段匯流排，所以無法連上 Xfce 的設定：%1</translation>
    </message>
    <message>
        <source>The Xfce settings cannot be reached, the session bus does not answer: %1</source>
        <translation>工作階段匯流排沒有回應，所以無法連上 Xfce 的設定：%1</translation>
    </message>
    <message>
        <source>Cannot open the lock file %1: %2</source>
        <translation>無法開啟鎖定檔 %1：%2</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>無法鎖定 %1：%2</translation>
    </message>
    <message>
        <source>There is no picture to draw the calendar on.</source>
        <translation>沒有可以描畫月曆的圖片。</translation>
    </message>
    <message>
        <source>The calendar cannot be drawn on a picture of this kind.</source>
        <translation>無法在這種圖片上描畫月曆。</translation>
    </message>
    <message>
        <source>The desktop has no size</source>
        <translation>桌面的大小不明</translation>
    </message>
    <message>
        <source>Cannot name %1 as a file URI</source>
        <translation>無法把 %1 表示為檔案 URI</translation>
    </message>
    <message>
        <source>Plasma cannot take a name that is not UTF-8 text</source>
        <translation>Plasma 無法接受不是 UTF-8 文字的名稱</translation>
    </message>
    <message>
        <source>Plasma&apos;s desktop answered something unexpected: %1</source>
        <translation>Plasma 的桌面回應了預料之外的內容：%1</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>無法啟動 %1：%2</translation>
    </message>
    <message>
        <source>%1 ended as soon as it started</source>
        <translation>%1 一啟動就結束了</translation>
    </message>
    <message>
        <source>The output &quot;%1&quot; cannot be given to swaybg</source>
        <translation>無法把輸出「%1」交給 swaybg</translation>
    </message>
    <message>
        <source>pcmanfm-qt is given pictures by their full path, not %1</source>
        <translation>pcmanfm-qt 只接受圖片的完整路徑，不接受 %1</translation>
    </message>
    <message>
        <source>pcmanfm-qt&apos;s desktop did not take the wallpaper %1</source>
        <translation>pcmanfm-qt 的桌面沒有接受桌布 %1</translation>
    </message>
    <message>
        <source>Cannot read pcmanfm-qt&apos;s settings %1</source>
        <translation>無法讀取 pcmanfm-qt 的設定 %1</translation>
    </message>
    <message>
        <source>Cannot encode the background colour as a picture</source>
        <translation>無法把背景顏色轉成圖片</translation>
    </message>
    <message>
        <source>sway is given only absolute picture paths, not &quot;%1&quot;</source>
        <translation>sway 只接受圖片的絕對路徑，不接受「%1」</translation>
    </message>
    <message>
        <source>sway cannot be given a picture path with control characters</source>
        <translation>無法把含有控制字元的圖片路徑交給 sway</translation>
    </message>
    <message>
        <source>sway&apos;s output &quot;%1&quot; cannot be named in a command</source>
        <translation>sway 的輸出「%1」無法寫進命令中</translation>
    </message>
    <message>
        <source>sway&apos;s socket &quot;%1&quot; is not a usable socket path</source>
        <translation>sway 的 socket「%1」不是可用的 socket 路徑</translation>
    </message>
    <message>
        <source>sway closed its socket: %1</source>
        <translation>sway 關閉了它的 socket：%1</translation>
    </message>
    <message>
        <source>sway did not answer</source>
        <translation>sway 沒有回應</translation>
    </message>
    <message>
        <source>sway closed its socket before it answered</source>
        <translation>sway 在回應之前就關閉了它的 socket</translation>
    </message>
    <message>
        <source>the program at %1 does not answer as sway does</source>
        <translation>%1 上的程式回應的方式和 sway 不同</translation>
    </message>
    <message>
        <source>sway&apos;s answer is not JSON: %1</source>
        <translation>sway 的回應不是 JSON：%1</translation>
    </message>
    <message>
        <source>sway gave no result for the command %1</source>
        <translation>sway 沒有回傳命令 %1 的結果</translation>
    </message>
    <message>
        <source>sway refused &quot;%1&quot;: %2</source>
        <translation>sway 拒絕了「%1」：%2</translation>
    </message>
    <message>
        <source>The connection to the X display &apos;%1&apos; was lost</source>
        <translation>和 X 顯示器「%1」的連線中斷了</translation>
    </message>
    <message>
        <source>The X display &apos;%1&apos; has no true-colour root window</source>
        <translation>X 顯示器「%1」的根視窗不是全彩的</translation>
    </message>
    <message>
        <source>The root window of the X display &apos;%1&apos; has a pixel format this program cannot draw</source>
        <translation>X 顯示器「%1」的根視窗使用這個程式無法描畫的像素格式</translation>
    </message>
    <message>
        <source>No X display is set (DISPLAY is empty)</source>
        <translation>沒有設定 X 顯示器（DISPLAY 是空的）</translation>
    </message>
    <message>
        <source>Cannot connect to the X display &apos;%1&apos;</source>
        <translation>無法連上 X 顯示器「%1」</translation>
    </message>
    <message>
        <source>The X display &apos;%1&apos; has no screen %2</source>
        <translation>X 顯示器「%1」沒有第 %2 號螢幕</translation>
    </message>
    <message>
        <source>The X display &apos;%1&apos; takes no request large enough for one row of the picture</source>
        <translation>X 顯示器「%1」接受的請求太小，連圖片的一列都放不下</translation>
    </message>
    <message>
        <source>Cannot load the wallpaper %1: it is not a regular file</source>
        <translation>無法載入桌布 %1：它不是一般的檔案</translation>
    </message>
    <message>
        <source>Cannot load the wallpaper %1: %2</source>
        <translation>無法載入桌布 %1：%2</translation>
    </message>
    <message>
        <source>Cannot load the wallpaper %1: it claims %2 by %3 pixels, and pictures of up to %4 by %4 pixels are shown</source>
        <translation>無法載入桌布 %1：它標示的大小是 %2×%3 像素，但只能顯示最大 %4×%4 像素的圖片</translation>
    </message>
    <message>
        <source>Cannot load the wallpaper %1: it has no pixels</source>
        <translation>無法載入桌布 %1：它沒有任何像素</translation>
    </message>
    <message>
        <source>Cannot load the wallpaper %1: it is larger than %2 pixels on a side</source>
        <translation>無法載入桌布 %1：它有一邊超過 %2 像素</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>「%1」不是有效的整數值</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid colour</source>
        <translation>「%1」不是有效的顏色</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in %2 is not a day number</source>
        <translation>%2 中的「%1」不是日期的數字</translation>
    </message>
    <message>
        <source>行事曆「%1」屬於 Evolution Data Server，但這個程式的 Evolution Data Server 支援沒有安裝，月曆照樣繪製，但不含它的行程。</source>
        <translation>行事曆「%1」屬於 Evolution Data Server，但這個程式的 Evolution Data Server 支援沒有安裝，月曆照樣繪製，但不含它的行程。</translation>
    </message>
    <message>
        <source>行事曆「%1」屬於 Evolution Data Server，但它沒有安裝或沒有回應，月曆照樣繪製，但不含它的行程。</source>
        <translation>行事曆「%1」屬於 Evolution Data Server，但它沒有安裝或沒有回應，月曆照樣繪製，但不含它的行程。</translation>
    </message>
    <message>
        <source>Evolution Data Server 中沒有行事曆「%1」，月曆照樣繪製，但不含它的行程。</source>
        <translation>Evolution Data Server 中沒有行事曆「%1」，月曆照樣繪製，但不含它的行程。</translation>
    </message>
    <message>
        <source>無法從 Evolution Data Server 讀取行事曆「%1」，月曆照樣繪製，但不含它的行程。</source>
        <translation>無法從 Evolution Data Server 讀取行事曆「%1」，月曆照樣繪製，但不含它的行程。</translation>
    </message>
    <message>
        <source>這個程式的 Evolution Data Server 支援沒有安裝，無法加入 GNOME 行事曆。</source>
        <translation>這個程式的 Evolution Data Server 支援沒有安裝，無法加入 GNOME 行事曆。</translation>
    </message>
    <message>
        <source>Evolution Data Server 沒有安裝或沒有回應，找不到 GNOME 行事曆。</source>
        <translation>Evolution Data Server 沒有安裝或沒有回應，找不到 GNOME 行事曆。</translation>
    </message>
    <message>
        <source>Evolution Data Server 中沒有開啟的行事曆。</source>
        <translation>Evolution Data Server 中沒有開啟的行事曆。</translation>
    </message>
    <message>
        <source>The refresh cannot tell which desktop to draw on: none of DISPLAY, WAYLAND_DISPLAY, XDG_CURRENT_DESKTOP and MORVENT_DESKTOP is set for the user&apos;s systemd manager. Register Morvent at Startup again from its settings window inside the desktop session, or run &quot;systemctl --user import-environment DISPLAY XDG_CURRENT_DESKTOP&quot; there.</source>
        <translation>定時重畫不知道該畫在哪個桌面上：使用者的 systemd 管理程式沒有設定 DISPLAY、WAYLAND_DISPLAY、XDG_CURRENT_DESKTOP 或 MORVENT_DESKTOP 任何一個。請在桌面工作階段中開啟 Morvent 的設定視窗，重新登錄「啟動」；或在該工作階段中執行「systemctl --user import-environment DISPLAY XDG_CURRENT_DESKTOP」。</translation>
    </message>
    <message>
        <source>This Wayland session names no desktop (XDG_CURRENT_DESKTOP is not set), and its compositor cannot be reached to ask for the layer shell. Supported desktops: %1. MORVENT_DESKTOP chooses one of: %2</source>
        <translation>這個 Wayland 工作階段沒有指明桌面（未設定 XDG_CURRENT_DESKTOP），也無法連上它的合成器來確認是否提供 layer shell。支援的桌面：%1。可用 MORVENT_DESKTOP 從下列其中之一選擇：%2</translation>
    </message>
    <message>
        <source>This Wayland session names no desktop (XDG_CURRENT_DESKTOP is not set), and its compositor does not offer the layer shell (%3) that a background needs. Supported desktops: %1. MORVENT_DESKTOP chooses one of: %2</source>
        <translation>這個 Wayland 工作階段沒有指明桌面（未設定 XDG_CURRENT_DESKTOP），它的合成器也沒有提供顯示背景所需的 layer shell（%3）。支援的桌面：%1。可用 MORVENT_DESKTOP 從下列其中之一選擇：%2</translation>
    </message>
    <message>
        <source>Cannot encode the background as a bitmap</source>
        <translation>無法把背景轉存成點陣圖</translation>
    </message>
    <message>
        <source>Cannot encode %1 as a bitmap</source>
        <translation>無法把 %1 轉存成點陣圖</translation>
    </message>
    <message>
        <source>The settings schema %1 is not installed, so the desktop&apos;s wallpaper cannot be read</source>
        <translation>沒有安裝設定結構描述 %1，因此讀不到桌面的桌布</translation>
    </message>
    <message>
        <source>The settings schema %1 has no key %2</source>
        <translation>設定結構描述 %1 裡沒有鍵值 %2</translation>
    </message>
    <message>
        <source>The setting %1 of %2 cannot be changed</source>
        <translation>%2 的設定 %1 無法變更</translation>
    </message>
    <message>
        <source>The setting %1 of %2 does not take &apos;%3&apos;</source>
        <translation>%2 的設定 %1 不接受「%3」這個值</translation>
    </message>
    <message>
        <source>Cannot set %1 of %2 to &apos;%3&apos;</source>
        <translation>無法把 %2 的 %1 設為「%3」</translation>
    </message>
    <message>
        <source>There is no program to start</source>
        <translation>沒有要啟動的程式</translation>
    </message>
    <message>
        <source>Cannot read the Xfce setting %1: %2</source>
        <translation>無法讀取 Xfce 的設定 %1：%2</translation>
    </message>
    <message>
        <source>The Xfce setting %1 holds %2, not a text</source>
        <translation>Xfce 的設定 %1 存的是 %2 型別，而不是文字</translation>
    </message>
    <message>
        <source>The Xfce setting %1 holds %2, not a number</source>
        <translation>Xfce 的設定 %1 存的是 %2 型別，而不是數字</translation>
    </message>
    <message>
        <source>The Xfce setting %1 holds %2, not a truth value</source>
        <translation>Xfce 的設定 %1 存的是 %2 型別，而不是是非值</translation>
    </message>
    <message>
        <source>The Xfce setting %1 holds %2, not a list of numbers</source>
        <translation>Xfce 的設定 %1 存的是 %2 型別，而不是一串數字</translation>
    </message>
    <message>
        <source>The Xfce setting %1 holds an element of type %2, not a number</source>
        <translation>Xfce 的設定 %1 裡有一個 %2 型別的項目，而不是數字</translation>
    </message>
    <message>
        <source>The Xfce settings refused to change %1: %2</source>
        <translation>Xfce 的設定拒絕變更 %1：%2</translation>
    </message>
    <message>
        <source>The session bus does not answer: %1</source>
        <translation>工作階段匯流排沒有回應：%1</translation>
    </message>
    <message>
        <source>The X server refused to create the background pixmap (X error %1)</source>
        <translation>X 伺服器拒絕建立背景的像素圖（X 錯誤 %1）</translation>
    </message>
    <message>
        <source>The X server refused to create a graphics context (X error %1)</source>
        <translation>X 伺服器拒絕建立繪圖環境（X 錯誤 %1）</translation>
    </message>
    <message>
        <source>The X server refused to take the picture (X error %1)</source>
        <translation>X 伺服器不肯接收圖片（X 錯誤 %1）</translation>
    </message>
    <message>
        <source>The X server refused to set the root window&apos;s background (X error %1)</source>
        <translation>X 伺服器拒絕設定根視窗的背景（X 錯誤 %1）</translation>
    </message>
    <message>
        <source>The X server refused to set the root window&apos;s %1 (X error %2)</source>
        <translation>X 伺服器拒絕設定根視窗的 %1（X 錯誤 %2）</translation>
    </message>
    <message>
        <source>The X server refused to keep the background pixmap (X error %1)</source>
        <translation>X 伺服器拒絕保留背景的像素圖（X 錯誤 %1）</translation>
    </message>
    <message>
        <source>Qt&apos;s own translations (%1) are not installed; standard buttons and dialogs stay in English.</source>
        <translation>沒有安裝 Qt 本身的翻譯（%1）；標準按鈕和對話方塊會維持英文。</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1：沒有這個檔案</translation>
    </message>
    <message>
        <source>%1: is a folder, not a picture</source>
        <translation>%1：這是資料夾，不是圖片</translation>
    </message>
    <message>
        <source>%1: not a picture Morvent can read (%2)</source>
        <translation>%1：不是 Morvent 能讀取的圖片（%2）</translation>
    </message>
    <message>
        <source>(answered: No)</source>
        <translation>（自動回答：否）</translation>
    </message>
    <message>
        <source>(answered: Cancel)</source>
        <translation>（自動回答：取消）</translation>
    </message>
    <message>
        <source>Cannot use the folder %1: it is not a folder</source>
        <translation>無法使用資料夾 %1：它不是資料夾</translation>
    </message>
    <message>
        <source>Cannot use the folder %1: it belongs to another user</source>
        <translation>無法使用資料夾 %1：它屬於其他使用者</translation>
    </message>
    <message>
        <source>Cannot make the shortcut: its program path is not valid UTF-8 text</source>
        <translation>無法作捷徑：程式的路徑不是正確的 UTF-8 文字</translation>
    </message>
    <message>
        <source>Cannot make the shortcut: one of its arguments is not valid UTF-8 text</source>
        <translation>無法作捷徑：有一個參數不是正確的 UTF-8 文字</translation>
    </message>
    <message>
        <source>Cannot make the shortcut: its name is not valid UTF-8 text</source>
        <translation>無法作捷徑：名稱不是正確的 UTF-8 文字</translation>
    </message>
    <message>
        <source>Cannot make the shortcut: its description is not valid UTF-8 text</source>
        <translation>無法作捷徑：說明不是正確的 UTF-8 文字</translation>
    </message>
    <message>
        <source>Cannot make the shortcut: its working folder is not valid UTF-8 text</source>
        <translation>無法作捷徑：工作資料夾的路徑不是正確的 UTF-8 文字</translation>
    </message>
    <message>
        <source>Cannot make the shortcut: its icon is not valid UTF-8 text</source>
        <translation>無法作捷徑：圖示的檔名不是正確的 UTF-8 文字</translation>
    </message>
    <message>
        <source>The program&apos;s path %1 holds characters the compositor&apos;s start-up file cannot take.</source>
        <translation>程式的路徑 %1 含有合成器啟動檔無法接受的字元。</translation>
    </message>
    <message>
        <source>%1 does not exist. Add this line to it so that the calendar comes back at logon:
%2</source>
        <translation>%1 不存在。請在其中加上下面這一行，讓月曆在登入時重新出現：
%2</translation>
    </message>
    <message>
        <source>%1 不會執行 Startup 裡的程式。要在它的啟動檔 %2 加上下面這一行，讓月曆在登入時重新描繪嗎？
%3</source>
        <translation>%1 不會執行 Startup 裡的程式。要在它的啟動檔 %2 加上下面這一行，讓月曆在登入時重新描繪嗎？
%3</translation>
    </message>
    <message>
        <source>wf-shell&apos;s settings cannot hold the picture %1</source>
        <translation>wf-shell 的設定無法存放圖片 %1</translation>
    </message>
</context>
<context>
    <name>NationalHolidays</name>
    <message>
        <source>元日</source>
        <translation>元旦</translation>
    </message>
    <message>
        <source>成人の日</source>
        <translation>成人之日</translation>
    </message>
    <message>
        <source>建国記念の日</source>
        <translation>建國紀念日</translation>
    </message>
    <message>
        <source>天皇誕生日</source>
        <translation>天皇誕辰</translation>
    </message>
    <message>
        <source>春分の日</source>
        <translation>春分之日</translation>
    </message>
    <message>
        <source>みどりの日</source>
        <translation>綠之日</translation>
    </message>
    <message>
        <source>昭和の日</source>
        <translation>昭和之日</translation>
    </message>
    <message>
        <source>憲法記念日</source>
        <translation>憲法紀念日</translation>
    </message>
    <message>
        <source>こどもの日</source>
        <translation>兒童節</translation>
    </message>
    <message>
        <source>海の日</source>
        <translation>海之日</translation>
    </message>
    <message>
        <source>山の日</source>
        <translation>山之日</translation>
    </message>
    <message>
        <source>敬老の日</source>
        <translation>敬老之日</translation>
    </message>
    <message>
        <source>秋分の日</source>
        <translation>秋分之日</translation>
    </message>
    <message>
        <source>体育の日</source>
        <translation>體育之日</translation>
    </message>
    <message>
        <source>スポーツの日</source>
        <translation>體育運動之日</translation>
    </message>
    <message>
        <source>文化の日</source>
        <translation>文化之日</translation>
    </message>
    <message>
        <source>勤労感謝の日</source>
        <translation>勤勞感謝之日</translation>
    </message>
    <message>
        <source>皇太子明仁親王の結婚の儀</source>
        <translation>皇太子明仁親王結婚儀式</translation>
    </message>
    <message>
        <source>昭和天皇の大喪の礼</source>
        <translation>昭和天皇大喪之禮</translation>
    </message>
    <message>
        <source>即位礼正殿の儀</source>
        <translation>即位禮正殿之儀</translation>
    </message>
    <message>
        <source>皇太子徳仁親王の結婚の儀</source>
        <translation>皇太子德仁親王結婚儀式</translation>
    </message>
    <message>
        <source>天皇の即位の日</source>
        <translation>天皇即位之日</translation>
    </message>
    <message>
        <source>振替休日</source>
        <translation>補假</translation>
    </message>
    <message>
        <source>国民の休日</source>
        <translation>國民休假日</translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>下回，不要顯示這訊息</source>
        <translation>下回，不要顯示這訊息</translation>
    </message>
    <message>
        <source>要</source>
        <translation>要</translation>
    </message>
    <message>
        <source>不要</source>
        <translation>不要</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>ＯＫ</translation>
    </message>
</context>
<context>
    <name>TListBox</name>
    <message>
        <source>日本的國定假日：%1（不能刪除）</source>
        <translation>日本的國定假日：%1（不能刪除）</translation>
    </message>
</context>
<context>
    <name>TSpecialdayControls</name>
    <message>
        <source>不設定</source>
        <translation>不設定</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>星期天</source>
        <translation>星期天</translation>
    </message>
    <message>
        <source>星期一～五</source>
        <translation>星期一～五</translation>
    </message>
    <message>
        <source>星期六</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>假日</source>
        <translation>假日</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>年,月</source>
        <translation>年,月</translation>
    </message>
    <message>
        <source>文字的影</source>
        <translation>文字的影</translation>
    </message>
    <message>
        <source>加框</source>
        <translation>加框</translation>
    </message>
    <message>
        <source>登錄名</source>
        <translation>登錄名</translation>
    </message>
    <message>
        <source>新追加</source>
        <translation>新追加</translation>
    </message>
    <message>
        <source>新追加登錄</source>
        <translation>新追加登錄</translation>
    </message>
    <message>
        <source>登錄名變更</source>
        <translation>登錄名變更</translation>
    </message>
    <message>
        <source>變更登錄名</source>
        <translation>變更登錄名</translation>
    </message>
    <message>
        <source>刪除</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>刪除顯示在左邊的特別日</source>
        <translation>刪除顯示在左邊的特別日</translation>
    </message>
    <message>
        <source>登錄的特別日的名字</source>
        <translation>登錄的特別日的名字</translation>
    </message>
    <message>
        <source>登錄日</source>
        <translation>登錄日</translation>
    </message>
    <message>
        <source>登錄的月</source>
        <translation>登錄的月</translation>
    </message>
    <message>
        <source>月</source>
        <translation>月</translation>
    </message>
    <message>
        <source>登錄的日</source>
        <translation>登錄的日</translation>
    </message>
    <message>
        <source>日</source>
        <translation>日</translation>
    </message>
    <message>
        <source>表示色的設定</source>
        <translation>表示色的設定</translation>
    </message>
    <message>
        <source>顯示在月曆時的顏色</source>
        <translation>顯示在月曆時的顏色</translation>
    </message>
    <message>
        <source>特別日</source>
        <translation>特別日</translation>
    </message>
    <message>
        <source>特別日的色(表示色的設定＝只在指定時)</source>
        <translation>特別日的色(表示色的設定＝只在指定時)</translation>
    </message>
    <message>
        <source>附註</source>
        <translation>附註</translation>
    </message>
    <message>
        <source>對話方塊的附註</source>
        <translation>對話方塊的附註</translation>
    </message>
    <message>
        <source>在特別日當日顯示對話方塊</source>
        <translation>在特別日當日顯示對話方塊</translation>
    </message>
    <message>
        <source>打鉤後在特別日附註的內容會以對話方塊顯示出來</source>
        <translation>打鉤後在特別日附註的內容會以對話方塊顯示出來</translation>
    </message>
    <message>
        <source>試驗顯示</source>
        <translation>試驗顯示</translation>
    </message>
    <message>
        <source>試驗顯示特別日對話方塊</source>
        <translation>試驗顯示特別日對話方塊</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>ＯＫ</translation>
    </message>
    <message>
        <source>反應設定然後關閉</source>
        <translation>反應設定然後關閉</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>不管設定然後關閉</source>
        <translation>不管設定然後關閉</translation>
    </message>
    <message>
        <source>註解  (&amp;H)</source>
        <translation>註解  (&amp;H)</translation>
    </message>
    <message>
        <source>顯示註解</source>
        <translation>顯示註解</translation>
    </message>
</context>
<context>
    <name>morvent::HelpViewer</name>
    <message>
        <source>請輸入要找的字（&amp;S）：</source>
        <translation>請輸入要找的字（&amp;S）：</translation>
    </message>
    <message>
        <source>檢索</source>
        <translation>檢索</translation>
    </message>
    <message>
        <source>項目：</source>
        <translation>項目：</translation>
    </message>
    <message>
        <source>顯示（&amp;D）</source>
        <translation>顯示（&amp;D）</translation>
    </message>
    <message>
        <source>關閉</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>目錄（&amp;C）</source>
        <translation>目錄（&amp;C）</translation>
    </message>
    <message>
        <source>上一頁（&amp;B）</source>
        <translation>上一頁（&amp;B）</translation>
    </message>
    <message>
        <source>qrc:/help/topic-%1.html</source>
        <comment>the help pages in this language</comment>
        <translation>qrc:/help/topic-%1.html</translation>
    </message>
    <message>
        <source>註解的內容</source>
        <translation>註解的內容</translation>
    </message>
    <message>
        <source>項目</source>
        <translation>項目</translation>
    </message>
</context>
<context>
    <name>morvent::TAboutBox</name>
    <message>
        <source>版本訊息</source>
        <translation>版本訊息</translation>
    </message>
    <message>
        <source>版本 %1（%2）</source>
        <translation>版本 %1（%2）</translation>
    </message>
    <message>
        <source>在桌面的壁紙上描畫月曆的軟體。
以「-OnlyDraw」附加項啟動時，只在壁紙上描畫今天的月曆後就結束。</source>
        <translation>在桌面的壁紙上描畫月曆的軟體。
以「-OnlyDraw」附加項啟動時，只在壁紙上描畫今天的月曆後就結束。</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>ＯＫ</translation>
    </message>
    <message>
        <source>Morvent 是自由軟體：您可以依自由軟體基金會發布的 GNU 通用公共授權條款第 3 版，或（由您選擇）任何更新的版本，再發布或修改它。本軟體不提供任何擔保。</source>
        <translation>Morvent 是自由軟體：您可以依自由軟體基金會發布的 GNU 通用公共授權條款第 3 版，或（由您選擇）任何更新的版本，再發布或修改它。本軟體不提供任何擔保。</translation>
    </message>
    <message>
        <source>GNU 通用公共授權條款</source>
        <translation>GNU 通用公共授權條款</translation>
    </message>
    <message>
        <source>Morvent 的圖示</source>
        <translation>Morvent 的圖示</translation>
    </message>
</context>
<context>
    <name>morvent::TAddHolidayForm</name>
    <message>
        <source>假日的追加</source>
        <translation>假日的追加</translation>
    </message>
    <message>
        <source>請輸入追加的假日的日期。</source>
        <translation>請輸入追加的假日的日期。</translation>
    </message>
    <message>
        <source>月</source>
        <translation>月</translation>
    </message>
    <message>
        <source>日</source>
        <translation>日</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>ＯＫ</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>この日付は無効です！</source>
        <translation>這個日期無效！</translation>
    </message>
    <message>
        <source>月份</source>
        <translation>月份</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>日期</translation>
    </message>
</context>
<context>
    <name>morvent::TAddSpecialdayForm</name>
    <message>
        <source>登錄名</source>
        <translation>登錄名</translation>
    </message>
    <message>
        <source>特別日的登錄名</source>
        <translation>特別日的登錄名</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>ＯＫ</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>morvent::TCheckForm</name>
    <message>
        <source>確認</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>下回，不要顯示這訊息</source>
        <translation>下回，不要顯示這訊息</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>ＯＫ</translation>
    </message>
    <message>
        <source>要</source>
        <translation>要</translation>
    </message>
    <message>
        <source>不要</source>
        <translation>不要</translation>
    </message>
</context>
<context>
    <name>morvent::TDayListControls</name>
    <message>
        <source>特別日的設定</source>
        <translation>特別日的設定</translation>
    </message>
    <message>
        <source>設定特別日</source>
        <translation>設定特別日</translation>
    </message>
    <message>
        <source>登錄的特別日（按右鈕來設定）</source>
        <translation>登錄的特別日（按右鈕來設定）</translation>
    </message>
    <message>
        <source>假日的設定</source>
        <translation>假日的設定</translation>
    </message>
    <message>
        <source>設定假日</source>
        <translation>設定假日</translation>
    </message>
    <message>
        <source>登錄在這個月的假日（按右鈕來設定）</source>
        <translation>登錄在這個月的假日（按右鈕來設定）</translation>
    </message>
</context>
<context>
    <name>morvent::TDelHolidayForm</name>
    <message>
        <source>假日的刪除</source>
        <translation>假日的刪除</translation>
    </message>
    <message>
        <source>請選擇想刪除的假日</source>
        <translation>請選擇想刪除的假日</translation>
    </message>
    <message>
        <source>月</source>
        <translation>月</translation>
    </message>
    <message>
        <source>日</source>
        <translation>日</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>ＯＫ</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1月%2日的假日設定刪除
好嗎？</source>
        <translation>%1月%2日的假日設定刪除
好嗎？</translation>
    </message>
    <message>
        <source>假日的刪除的確認</source>
        <translation>假日的刪除的確認</translation>
    </message>
    <message>
        <source>月份</source>
        <translation>月份</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>日期</translation>
    </message>
</context>
<context>
    <name>morvent::TFontSamples</name>
    <message>
        <source>已設定好的字形的樣本</source>
        <translation>已設定好的字形的樣本</translation>
    </message>
    <message>
        <source>字形    (&amp;F)</source>
        <translation>字形    (&amp;F)</translation>
    </message>
    <message>
        <source>字形的指定</source>
        <translation>字形的指定</translation>
    </message>
    <message>
        <source>設定好的年月字形樣本（用按鈕設定）</source>
        <translation>設定好的年月字形樣本（用按鈕設定）</translation>
    </message>
    <message>
        <source>設定好的日的字形樣本（用按鈕設定）</source>
        <translation>設定好的日的字形樣本（用按鈕設定）</translation>
    </message>
    <message>
        <source>設定好的星期字形樣本（用按鈕設定）</source>
        <translation>設定好的星期字形樣本（用按鈕設定）</translation>
    </message>
</context>
<context>
    <name>morvent::THolidayForm</name>
    <message>
        <source>假日的設定</source>
        <translation>假日的設定</translation>
    </message>
    <message>
        <source>月的選擇</source>
        <translation>月的選擇</translation>
    </message>
    <message>
        <source>已設定的假日</source>
        <translation>已設定的假日</translation>
    </message>
    <message>
        <source>%1月</source>
        <comment>a month, %1 in full-width digits</comment>
        <translation>%1月</translation>
    </message>
    <message>
        <source>選擇要設為假日的日期</source>
        <translation>選擇要設為假日的日期</translation>
    </message>
    <message>
        <source>這個月內被設定的假日</source>
        <translation>這個月內被設定的假日</translation>
    </message>
    <message>
        <source>將今天設為假日</source>
        <translation>將今天設為假日</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>假日的追加</source>
        <translation>假日的追加</translation>
    </message>
    <message>
        <source>刪除</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>刪除已設好的假日</source>
        <translation>刪除已設好的假日</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>ＯＫ</translation>
    </message>
    <message>
        <source>反應設定後關閉</source>
        <translation>反應設定後關閉</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>不管設定將關閉</source>
        <translation>不管設定將關閉</translation>
    </message>
    <message>
        <source>註解  (&amp;H)</source>
        <translation>註解  (&amp;H)</translation>
    </message>
    <message>
        <source>顯示註解</source>
        <translation>顯示註解</translation>
    </message>
    <message>
        <source>今天是%1月%2日</source>
        <translation>今天是%1月%2日</translation>
    </message>
    <message>
        <source>該月的日本國定假日（不能刪除）</source>
        <translation>該月的日本國定假日（不能刪除）</translation>
    </message>
    <message>
        <source>依照當年法律的國定假日</source>
        <translation>依照當年法律的國定假日</translation>
    </message>
</context>
<context>
    <name>morvent::TMainPage</name>
    <message>
        <source>一月表示(通常)</source>
        <translation>一月表示(通常)</translation>
    </message>
    <message>
        <source>前1星期起一個月</source>
        <translation>前1星期起一個月</translation>
    </message>
    <message>
        <source>前2星期起一個月</source>
        <translation>前2星期起一個月</translation>
    </message>
    <message>
        <source>前3星期起一個月</source>
        <translation>前3星期起一個月</translation>
    </message>
    <message>
        <source>後1個月</source>
        <translation>後1個月</translation>
    </message>
    <message>
        <source>每半個月</source>
        <translation>每半個月</translation>
    </message>
    <message>
        <source>2個月橫(前,今)</source>
        <translation>2個月橫(前,今)</translation>
    </message>
    <message>
        <source>2個月橫(今,來)</source>
        <translation>2個月橫(今,來)</translation>
    </message>
    <message>
        <source>2個月縱(前,今)</source>
        <translation>2個月縱(前,今)</translation>
    </message>
    <message>
        <source>2個月縱(今,來)</source>
        <translation>2個月縱(今,來)</translation>
    </message>
    <message>
        <source>3個月橫(前前,前,今)</source>
        <translation>3個月橫(前前,前,今)</translation>
    </message>
    <message>
        <source>3個月橫(前,今,來)</source>
        <translation>3個月橫(前,今,來)</translation>
    </message>
    <message>
        <source>3個月橫(今,來,下下)</source>
        <translation>3個月橫(今,來,下下)</translation>
    </message>
    <message>
        <source>3個月縱(前前,前,今)</source>
        <translation>3個月縱(前前,前,今)</translation>
    </message>
    <message>
        <source>3個月縱(前,今,來)</source>
        <translation>3個月縱(前,今,來)</translation>
    </message>
    <message>
        <source>3個月縱(今,來,下下)</source>
        <translation>3個月縱(今,來,下下)</translation>
    </message>
    <message>
        <source>將年月靠中央</source>
        <translation>將年月靠中央</translation>
    </message>
    <message>
        <source>將年月靠左</source>
        <translation>將年月靠左</translation>
    </message>
    <message>
        <source>將年月靠右</source>
        <translation>將年月靠右</translation>
    </message>
    <message>
        <source>將年靠左，月靠右</source>
        <translation>將年靠左，月靠右</translation>
    </message>
    <message>
        <source>從端來的距離</source>
        <translation>從端來的距離</translation>
    </message>
    <message>
        <source>從上端來的距離</source>
        <translation>從上端來的距離</translation>
    </message>
    <message>
        <source>文字間</source>
        <translation>文字間</translation>
    </message>
    <message>
        <source>和年月的文字間</source>
        <translation>和年月的文字間</translation>
    </message>
    <message>
        <source>Ｘ座標</source>
        <translation>Ｘ座標</translation>
    </message>
    <message>
        <source>Ｙ座標</source>
        <translation>Ｙ座標</translation>
    </message>
    <message>
        <source>橫方向的文字間</source>
        <translation>橫方向的文字間</translation>
    </message>
    <message>
        <source>縱方向的文字間</source>
        <translation>縱方向的文字間</translation>
    </message>
    <message>
        <source>從左端來的距離</source>
        <translation>從左端來的距離</translation>
    </message>
    <message>
        <source>這最大值是依畫面的大小而不同</source>
        <translation>這最大值是依畫面的大小而不同</translation>
    </message>
    <message>
        <source>文字間隔的指定</source>
        <translation>文字間隔的指定</translation>
    </message>
    <message>
        <source>全部是同樣字形</source>
        <translation>全部是同樣字形</translation>
    </message>
    <message>
        <source>全部使用同一字形</source>
        <translation>全部使用同一字形</translation>
    </message>
    <message>
        <source>表示形式</source>
        <translation>表示形式</translation>
    </message>
    <message>
        <source>將月曆顯示在上端</source>
        <translation>將月曆顯示在上端</translation>
    </message>
    <message>
        <source>將月曆顯示在下端</source>
        <translation>將月曆顯示在下端</translation>
    </message>
    <message>
        <source>顯示月曆在左端</source>
        <translation>顯示月曆在左端</translation>
    </message>
    <message>
        <source>將月曆顯示為７欄</source>
        <translation>將月曆顯示為７欄</translation>
    </message>
    <message>
        <source>顯示月曆在右端</source>
        <translation>顯示月曆在右端</translation>
    </message>
    <message>
        <source>月曆的表示方法</source>
        <translation>月曆的表示方法</translation>
    </message>
    <message>
        <source>年月的表示方法的選擇(７列表示時)</source>
        <translation>年月的表示方法的選擇(７列表示時)</translation>
    </message>
    <message>
        <source>從星期一開始</source>
        <translation>從星期一開始</translation>
    </message>
    <message>
        <source>７列表示時，從星期一開始一星期</source>
        <translation>７列表示時，從星期一開始一星期</translation>
    </message>
    <message>
        <source>顯示週數</source>
        <translation>顯示週數</translation>
    </message>
    <message>
        <source>７列表示時，在每一行前面顯示週數（從星期一開始時依 ISO 8601，從星期天開始時含1月1日的那一週為第1週）</source>
        <translation>７列表示時，在每一行前面顯示週數（從星期一開始時依 ISO 8601，從星期天開始時含1月1日的那一週為第1週）</translation>
    </message>
</context>
<context>
    <name>morvent::TMorventForm</name>
    <message>
        <source>主畫面（&amp;M）</source>
        <translation>主畫面（&amp;M）</translation>
    </message>
    <message>
        <source>附加項目  （&amp;O）</source>
        <translation>附加項目  （&amp;O）</translation>
    </message>
    <message>
        <source>其他  （&amp;E）</source>
        <translation>其他  （&amp;E）</translation>
    </message>
    <message>
        <source>描畫(&amp;D)</source>
        <translation>描畫(&amp;D)</translation>
    </message>
    <message>
        <source>在桌面上描畫出月曆（用右鈕來畫）</source>
        <translation>在桌面上描畫出月曆（用右鈕來畫）</translation>
    </message>
    <message>
        <source>返回原處(&amp;R)</source>
        <translation>返回原處(&amp;R)</translation>
    </message>
    <message>
        <source>將桌面返回原來狀況。按右鈕利用附加機能來返回</source>
        <translation>將桌面返回原來狀況。按右鈕利用附加機能來返回</translation>
    </message>
    <message>
        <source>註解  (&amp;H)</source>
        <translation>註解  (&amp;H)</translation>
    </message>
    <message>
        <source>顯示註解（用右鈕能檢索項目）</source>
        <translation>顯示註解（用右鈕能檢索項目）</translation>
    </message>
    <message>
        <source>結束(&amp;Q)</source>
        <translation>結束(&amp;Q)</translation>
    </message>
    <message>
        <source>結束Morvent</source>
        <translation>結束Morvent</translation>
    </message>
</context>
<context>
    <name>morvent::TOptionsPage</name>
    <message>
        <source>不表示</source>
        <translation>不表示</translation>
    </message>
    <message>
        <source>文字加色</source>
        <translation>文字加色</translation>
    </message>
    <message>
        <source>背景是實圓</source>
        <translation>背景是實圓</translation>
    </message>
    <message>
        <source>背景是圓圈</source>
        <translation>背景是圓圈</translation>
    </message>
    <message>
        <source>背景是四角形</source>
        <translation>背景是四角形</translation>
    </message>
    <message>
        <source>背景是四角線</source>
        <translation>背景是四角線</translation>
    </message>
    <message>
        <source>文字加下線</source>
        <translation>文字加下線</translation>
    </message>
    <message>
        <source>表示色</source>
        <translation>表示色</translation>
    </message>
    <message>
        <source>明亮的色</source>
        <translation>明亮的色</translation>
    </message>
    <message>
        <source>自動設定明亮的配色</source>
        <translation>自動設定明亮的配色</translation>
    </message>
    <message>
        <source>暗的色</source>
        <translation>暗的色</translation>
    </message>
    <message>
        <source>自動設定暗的配色</source>
        <translation>自動設定暗的配色</translation>
    </message>
    <message>
        <source>顯示時附加項目</source>
        <translation>顯示時附加項目</translation>
    </message>
    <message>
        <source>選擇年的表示方法</source>
        <translation>選擇年的表示方法</translation>
    </message>
    <message>
        <source>選擇月的表示方法</source>
        <translation>選擇月的表示方法</translation>
    </message>
    <message>
        <source>選擇星期的表示方法</source>
        <translation>選擇星期的表示方法</translation>
    </message>
    <message>
        <source>選擇今天的表示方法</source>
        <translation>選擇今天的表示方法</translation>
    </message>
    <message>
        <source>文字影子</source>
        <translation>文字影子</translation>
    </message>
    <message>
        <source>是否加上文字的影子</source>
        <translation>是否加上文字的影子</translation>
    </message>
    <message>
        <source>星期變小點</source>
        <translation>星期變小點</translation>
    </message>
    <message>
        <source>將星期顯示小點（約60％）</source>
        <translation>將星期顯示小點（約60％）</translation>
    </message>
    <message>
        <source>日加框</source>
        <translation>日加框</translation>
    </message>
    <message>
        <source>將日加四角框</source>
        <translation>將日加四角框</translation>
    </message>
    <message>
        <source>傾斜</source>
        <translation>傾斜</translation>
    </message>
    <message>
        <source>月跟月銜接時的斜線的傾斜度（顯示方法唯一個月時是沒有意義）</source>
        <translation>月跟月銜接時的斜線的傾斜度（顯示方法唯一個月時是沒有意義）</translation>
    </message>
    <message>
        <source>年</source>
        <translation>年</translation>
    </message>
    <message>
        <source>月</source>
        <translation>月</translation>
    </message>
    <message>
        <source>星期</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>星期天</source>
        <translation>星期天</translation>
    </message>
    <message>
        <source>星期天的色</source>
        <translation>星期天的色</translation>
    </message>
    <message>
        <source>星期一～五</source>
        <translation>星期一～五</translation>
    </message>
    <message>
        <source>星期一～五的色</source>
        <translation>星期一～五的色</translation>
    </message>
    <message>
        <source>星期六</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>星期六的色</source>
        <translation>星期六的色</translation>
    </message>
    <message>
        <source>假日</source>
        <translation>假日</translation>
    </message>
    <message>
        <source>假日的色</source>
        <translation>假日的色</translation>
    </message>
    <message>
        <source>今天的顏色</source>
        <translation>今天的顏色</translation>
    </message>
    <message>
        <source>年,月</source>
        <translation>年,月</translation>
    </message>
    <message>
        <source>年跟月的色</source>
        <translation>年跟月的色</translation>
    </message>
    <message>
        <source>文字影子的色</source>
        <translation>文字影子的色</translation>
    </message>
    <message>
        <source>加框</source>
        <translation>加框</translation>
    </message>
    <message>
        <source>加框日期的色</source>
        <translation>加框日期的色</translation>
    </message>
</context>
<context>
    <name>morvent::TOtherPage</name>
    <message>
        <source>正常樣</source>
        <translation>正常樣</translation>
    </message>
    <message>
        <source>橫向交互連接</source>
        <translation>橫向交互連接</translation>
    </message>
    <message>
        <source>縱向交互連接</source>
        <translation>縱向交互連接</translation>
    </message>
    <message>
        <source>壁紙貼瓷磚樣格式</source>
        <translation>壁紙貼瓷磚樣格式</translation>
    </message>
    <message>
        <source>將小壁紙顯示呈貼瓷磚樣時能發揮效果</source>
        <translation>將小壁紙顯示呈貼瓷磚樣時能發揮效果</translation>
    </message>
    <message>
        <source>捷徑</source>
        <translation>捷徑</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Startup</translation>
    </message>
    <message>
        <source>加上 -OnlyDraw附加項，自動登錄到Startup上</source>
        <translation>加上 -OnlyDraw附加項，自動登錄到Startup上</translation>
    </message>
    <message>
        <source>桌面</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>在桌面上作捷徑</source>
        <translation>在桌面上作捷徑</translation>
    </message>
    <message>
        <source>不進行春分，秋分的自動計算</source>
        <translation>不進行春分，秋分的自動計算</translation>
    </message>
    <message>
        <source>打鉤後就不會自動計算春分．秋分</source>
        <translation>打鉤後就不會自動計算春分．秋分</translation>
    </message>
    <message>
        <source>顯示日本的國定假日</source>
        <translation>顯示日本的國定假日</translation>
    </message>
    <message>
        <source>打鉤後依照當年的法律將日本的國定假日（含補假）畫成假日顏色</source>
        <translation>打鉤後依照當年的法律將日本的國定假日（含補假）畫成假日顏色</translation>
    </message>
    <message>
        <source>每天午夜更新</source>
        <translation>每天午夜更新</translation>
    </message>
    <message>
        <source>版本訊息      (&amp;A)</source>
        <translation>版本訊息      (&amp;A)</translation>
    </message>
    <message>
        <source>顯示有關此軟體的概要</source>
        <translation>顯示有關此軟體的概要</translation>
    </message>
    <message>
        <source>選擇在哪一個螢幕上描畫月曆</source>
        <translation>選擇在哪一個螢幕上描畫月曆</translation>
    </message>
    <message>
        <source>描畫月曆的螢幕(&amp;S)</source>
        <translation>描畫月曆的螢幕(&amp;S)</translation>
    </message>
    <message>
        <source>主螢幕</source>
        <translation>主螢幕</translation>
    </message>
    <message>
        <source>（%1×%2）</source>
        <translation>（%1×%2）</translation>
    </message>
    <message>
        <source>%1（%2×%3）</source>
        <translation>%1（%2×%3）</translation>
    </message>
    <message>
        <source>螢幕</source>
        <translation>螢幕</translation>
    </message>
    <message>
        <source>・主螢幕</source>
        <translation>・主螢幕</translation>
    </message>
    <message>
        <source>%1（未連接，現在畫在主螢幕上）</source>
        <translation>%1（未連接，現在畫在主螢幕上）</translation>
    </message>
    <message>
        <source>登錄到Startup後，月曆會在登入時、過了午夜後及從休眠恢復後重新描繪</source>
        <translation>登錄到Startup後，月曆會在登入時、過了午夜後及從休眠恢復後重新描繪</translation>
    </message>
    <message>
        <source>登錄到Startup後，月曆會在登入時重新描繪。沒有執行中的systemd使用者管理程式，所以過了午夜後及從休眠恢復後不會重新描繪</source>
        <translation>登錄到Startup後，月曆會在登入時重新描繪。沒有執行中的systemd使用者管理程式，所以過了午夜後及從休眠恢復後不會重新描繪</translation>
    </message>
    <message>
        <source>選擇放著 .ics 檔案的資料夾</source>
        <translation>選擇放著 .ics 檔案的資料夾</translation>
    </message>
    <message>
        <source>選擇 iCalendar 檔案</source>
        <translation>選擇 iCalendar 檔案</translation>
    </message>
    <message>
        <source>iCalendar 檔案 (*.ics *.ical)</source>
        <translation>iCalendar 檔案 (*.ics *.ical)</translation>
    </message>
    <message>
        <source>所有檔案 (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>我的行事曆</source>
        <translation>我的行事曆</translation>
    </message>
    <message>
        <source>畫在月曆上的 iCalendar 檔案及資料夾，有行程的日子用各自的顏色畫出</source>
        <translation>畫在月曆上的 iCalendar 檔案及資料夾，有行程的日子用各自的顏色畫出</translation>
    </message>
    <message>
        <source>加入檔案(&amp;I)…</source>
        <translation>加入檔案(&amp;I)…</translation>
    </message>
    <message>
        <source>選擇一個 iCalendar 檔案（.ics）加入清單</source>
        <translation>選擇一個 iCalendar 檔案（.ics）加入清單</translation>
    </message>
    <message>
        <source>加入資料夾(&amp;L)…</source>
        <translation>加入資料夾(&amp;L)…</translation>
    </message>
    <message>
        <source>選擇一個放著 .ics 檔案的資料夾（例如 vdirsyncer 同步的資料夾）加入清單</source>
        <translation>選擇一個放著 .ics 檔案的資料夾（例如 vdirsyncer 同步的資料夾）加入清單</translation>
    </message>
    <message>
        <source>顏色(&amp;C)…</source>
        <translation>顏色(&amp;C)…</translation>
    </message>
    <message>
        <source>選擇畫出所選行事曆的行程日子的顏色</source>
        <translation>選擇畫出所選行事曆的行程日子的顏色</translation>
    </message>
    <message>
        <source>移除(&amp;V)</source>
        <translation>移除(&amp;V)</translation>
    </message>
    <message>
        <source>從清單中移除所選的行事曆（檔案本身不會被刪除）</source>
        <translation>從清單中移除所選的行事曆（檔案本身不會被刪除）</translation>
    </message>
    <message>
        <source>提醒今天的行程(&amp;N)</source>
        <translation>提醒今天的行程(&amp;N)</translation>
    </message>
    <message>
        <source>打鉤後所選行事曆今天的行程會和特別日一起提醒</source>
        <translation>打鉤後所選行事曆今天的行程會和特別日一起提醒</translation>
    </message>
    <message>
        <source>GNOME 行事曆 %1</source>
        <translation>GNOME 行事曆 %1</translation>
    </message>
    <message>
        <source>%1（提醒）</source>
        <translation>%1（提醒）</translation>
    </message>
    <message>
        <source>顏色 %1</source>
        <translation>顏色 %1</translation>
    </message>
    <message>
        <source>加入 GNOME 行事曆</source>
        <translation>加入 GNOME 行事曆</translation>
    </message>
    <message>
        <source>GNOME 行事曆(&amp;G)：</source>
        <translation>GNOME 行事曆(&amp;G)：</translation>
    </message>
    <message>
        <source>GNOME 行事曆</source>
        <translation>GNOME 行事曆</translation>
    </message>
    <message>
        <source>Evolution Data Server 中開啟的行事曆（GNOME 行事曆、Evolution 及線上帳號的行事曆）</source>
        <translation>Evolution Data Server 中開啟的行事曆（GNOME 行事曆、Evolution 及線上帳號的行事曆）</translation>
    </message>
    <message>
        <source>加入 GNOME 行事曆(&amp;G)…</source>
        <translation>加入 GNOME 行事曆(&amp;G)…</translation>
    </message>
    <message>
        <source>從 Evolution Data Server 開啟的行事曆（GNOME 行事曆、Evolution 及線上帳號的行事曆）中選一個加入清單</source>
        <translation>從 Evolution Data Server 開啟的行事曆（GNOME 行事曆、Evolution 及線上帳號的行事曆）中選一個加入清單</translation>
    </message>
</context>
<context>
    <name>morvent::TSpecialdayForm</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>特別日的設定</source>
        <translation>特別日的設定</translation>
    </message>
    <message>
        <source>その日付は存在しません！</source>
        <translation>這個日期不存在！</translation>
    </message>
    <message>
        <source>すいません</source>
        <translation>對不起</translation>
    </message>
    <message>
        <source>まことに申し訳ありませんが「半角￥」は使えません。
削除させてもらいます。</source>
        <translation>真對不起，不能使用半形的「\」。
將刪除。</translation>
    </message>
    <message>
        <source>對不起</source>
        <translation>對不起</translation>
    </message>
    <message>
        <source>真對不起，不能使用「半角￥」。
將刪除。</source>
        <translation>真對不起，不能使用「半角￥」。
將刪除。</translation>
    </message>
    <message>
        <source>請輸入名字！</source>
        <translation>請輸入名字！</translation>
    </message>
    <message>
        <source>只能登錄３０個特別日</source>
        <translation>只能登錄３０個特別日</translation>
    </message>
    <message>
        <source>特別日的新追加</source>
        <translation>特別日的新追加</translation>
    </message>
    <message>
        <source>已經有相同的名字登錄在上面</source>
        <translation>已經有相同的名字登錄在上面</translation>
    </message>
    <message>
        <source>特別日的登錄名變更</source>
        <translation>特別日的登錄名變更</translation>
    </message>
    <message>
        <source>已經有相同的登錄名！</source>
        <translation>已經有相同的登錄名！</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>「%1」刪除
好嗎？</source>
        <translation>「%1」刪除
好嗎？</translation>
    </message>
    <message>
        <source>新增加特別日嗎？</source>
        <translation>新增加特別日嗎？</translation>
    </message>
    <message>
        <source>%1年沒有%2這一天。</source>
        <translation>%1年沒有%2這一天。</translation>
    </message>
    <message>
        <source>今天是什日子？</source>
        <translation>今天是什日子？</translation>
    </message>
    <message>
        <source>今天 %1 是、
%2</source>
        <translation>今天 %1 是、
%2</translation>
    </message>
</context>
</TS>
