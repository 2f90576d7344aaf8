<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Messages</name>
    <message>
        <source>錯誤</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Morvent已被啟動！</source>
        <translation>Morvent はすでに起動しています。</translation>
    </message>
    <message>
        <source>今日 %1 は、
%2</source>
        <translation>今日 %1 は、
%2</translation>
    </message>
    <message>
        <source>發生了無法預期的錯誤。</source>
        <translation>予期しないエラーが発生しました。</translation>
    </message>
    <message>
        <source>今日は何の日？</source>
        <translation>今日は何の日？</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Morvent好像沒有登錄在Startup上，要登錄嗎？</source>
        <translation>Morvent はスタートアップに登録されていないようです。登録しますか？</translation>
    </message>
    <message>
        <source>將星期變小表示時請使用True Type字形</source>
        <translation>曜日を小さく表示するときは TrueType フォントを使ってください。</translation>
    </message>
    <message>
        <source>使用民國時請設定中文字形</source>
        <translation>民国紀年を使うときは中国語フォントを設定してください。</translation>
    </message>
    <message>
        <source>使用「月」表示時請設定中文字形</source>
        <translation>「月」の表記を使うときは中国語フォントを設定してください。</translation>
    </message>
    <message>
        <source>使用中國話表示時請設定中文字形</source>
        <translation>中国語表記を使うときは中国語フォントを設定してください。</translation>
    </message>
    <message>
        <source>嚴重錯誤</source>
        <translation>重大なエラー</translation>
    </message>
    <message>
        <source>設定已損壞：缺少假日清單。
按「確定」會把所有設定重設為初始值，原來的設定檔會先另存一份附日期的副本；按「取消」則結束程式，不變更任何設定。</source>
        <translation>設定が壊れています。休日の一覧がありません。
「OK」を押すと、元の設定ファイルを日付付きのコピーとして残したうえで、すべての設定を初期値に戻します。「キャンセル」を押すと、設定を何も変えずに終了します。</translation>
    </message>
    <message>
        <source>設定沒有被重設。</source>
        <translation>設定は初期化されていません。</translation>
    </message>
    <message>
        <source>請重新啟動 Morvent。</source>
        <translation>Morvent を起動し直してください。</translation>
    </message>
    <message>
        <source>原來的設定已另存為：
%1
請重新啟動 Morvent。</source>
        <translation>元の設定は次の名前で保存しました：
%1
Morvent を起動し直してください。</translation>
    </message>
    <message>
        <source>謝辭</source>
        <translation>ごあいさつ</translation>
    </message>
    <message>
        <source>謝謝您抓下此軟體。
從現在開始將初期狀態設定於REGISTORY上。
請永遠愛護它，並請多多指教。 Morvent 開發團隊</source>
        <translation>Morvent をダウンロードしていただき、ありがとうございます。
これから初期設定を書き込みます。
末永くご愛用ください。 Morvent 開発チーム</translation>
    </message>
    <message>
        <source>登錄到Startup</source>
        <translation>スタートアップに登録</translation>
    </message>
    <message>
        <source>將Morvent附加「-OnlyDraw」登錄到Startup上。
好嗎？</source>
        <translation>Morvent を「-OnlyDraw」付きでスタートアップに登録します。
よろしいですか？</translation>
    </message>
    <message>
        <source>登錄到桌面</source>
        <translation>デスクトップに登録</translation>
    </message>
    <message>
        <source>作這軟體的捷徑到桌面上。
好嗎？</source>
        <translation>このソフトのショートカットをデスクトップに作成します。
よろしいですか？</translation>
    </message>
    <message>
        <source>在桌面已做好捷徑！</source>
        <translation>デスクトップにショートカットを作成しました。</translation>
    </message>
    <message>
        <source>月曆照樣繪製，但這些設定沒有被儲存。</source>
        <translation>カレンダーは描画しましたが、これらの設定は保存されていません。</translation>
    </message>
    <message>
        <source>桌布的原設定無法保存，所以月曆沒有設定為桌布。</source>
        <translation>元の壁紙の設定を保存できなかったため、カレンダーを壁紙に設定しませんでした。</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>ビットマップファイルを作成できませんでした。
ハードディスクの空き容量を増やしてから、再度実行させてください。</source>
        <translation>ビットマップファイルを作成できませんでした。
ハードディスクの空き容量を増やしてから、再度実行させてください。</translation>
    </message>
    <message>
        <source>There is no picture to draw the calendar on</source>
        <translation>カレンダーを描く画像がありません</translation>
    </message>
    <message>
        <source>桌布的設定沒有被讀取，所以月曆不能設定為桌布。請重新啟動Morvent。</source>
        <translation>壁紙の設定を読み込めなかったため、カレンダーを壁紙に設定できません。Morvent を起動し直してください。</translation>
    </message>
    <message>
        <source>原因不明のエラー。壁紙の設定が見つかりません。</source>
        <translation>原因不明のエラーです。壁紙の設定が見つかりません。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません：%2</translation>
    </message>
    <message>
        <source>Cannot write %1: already finished</source>
        <translation>%1 に書き込めません：書き込みはすでに終わっています</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 を読み込めません：%2</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file</source>
        <translation>%1 を読み込めません：通常のファイルではありません</translation>
    </message>
    <message>
        <source>Cannot use the folder %1: %2</source>
        <translation>フォルダー %1 を使えません：%2</translation>
    </message>
    <message>
        <source>Cannot find the home folder: HOME is not set to an absolute path</source>
        <translation>ホームフォルダーが見つかりません：HOME が絶対パスに設定されていません</translation>
    </message>
    <message>
        <source>Cannot find the desktop folder</source>
        <translation>デスクトップのフォルダーが見つかりません</translation>
    </message>
    <message>
        <source>No special folder is chosen for the shortcut</source>
        <translation>ショートカットを置く特殊フォルダーが選ばれていません</translation>
    </message>
    <message>
        <source>The shortcut&apos;s file name holds a NUL character</source>
        <translation>ショートカットのファイル名に NUL 文字が含まれています</translation>
    </message>
    <message>
        <source>The shortcut&apos;s file name &quot;%1&quot; has no name part</source>
        <translation>ショートカットのファイル名「%1」に名前の部分がありません</translation>
    </message>
    <message>
        <source>Cannot make the shortcut: it names no program</source>
        <translation>ショートカットを作成できません：プログラムが指定されていません</translation>
    </message>
    <message>
        <source>Cannot make the shortcut: it has no file name</source>
        <translation>ショートカットを作成できません：ファイル名がありません</translation>
    </message>
    <message>
        <source>Cannot make the folder %1 for the shortcut: %2</source>
        <translation>ショートカット用のフォルダー %1 を作成できません：%2</translation>
    </message>
    <message>
        <source>Cannot read the setting %1 from %2: %3</source>
        <translation>設定 %1 を %2 から読み込めません：%3</translation>
    </message>
    <message>
        <source>Cannot store the setting %1 in %2: %3</source>
        <translation>設定 %1 を %2 に保存できません：%3</translation>
    </message>
    <message>
        <source>Invalid setting name %1 for %2</source>
        <translation>%2 の設定名 %1 は無効です</translation>
    </message>
    <message>
        <source>Cannot keep a copy of %1: %2</source>
        <translation>%1 のコピーを残せません：%2</translation>
    </message>
    <message>
        <source>The program&apos;s path holds a line break: %1</source>
        <translation>プログラムのパスに改行が含まれています：%1</translation>
    </message>
    <message>
        <source>Neither XDG_CONFIG_HOME nor HOME is set; the refresh timer has no folder.</source>
        <translation>XDG_CONFIG_HOME も HOME も設定されていないため、更新タイマーを置くフォルダーがありません。</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>%1 を作成できません：%2</translation>
    </message>
    <message>
        <source>Cannot link %1: %2</source>
        <translation>%1 のリンクを作成できません：%2</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>%1 を削除しました</translation>
    </message>
    <message>
        <source>Took the line &quot;%1&quot; out of %2</source>
        <translation>%2 から「%1」の行を取り除きました</translation>
    </message>
    <message>
        <source>Switched off the refresh after midnight</source>
        <translation>午前0時過ぎの描き直しをオフにしました</translation>
    </message>
    <message>
        <source>Morvent no longer draws the calendar at logon.</source>
        <translation>Morvent はログオン時にカレンダーを描かなくなりました。</translation>
    </message>
    <message>
        <source>Morvent was not set to draw the calendar at logon.</source>
        <translation>Morvent はログオン時にカレンダーを描くように登録されていませんでした。</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>%1 を削除できません：%2</translation>
    </message>
    <message>
        <source>The display cannot be opened (DISPLAY=%1, WAYLAND_DISPLAY=%2), so the settings window cannot be shown.</source>
        <translation>ディスプレイを開けないため（DISPLAY=%1、WAYLAND_DISPLAY=%2）、設定ウィンドウを表示できません。</translation>
    </message>
    <message>
        <source>No display is available (neither DISPLAY nor WAYLAND_DISPLAY is set), so the settings window cannot be shown. &quot;morvent -OnlyDraw&quot; draws the calendar without it.</source>
        <translation>使えるディスプレイがないため（DISPLAY も WAYLAND_DISPLAY も設定されていません）、設定ウィンドウを表示できません。「morvent -OnlyDraw」なら設定ウィンドウなしでカレンダーを描きます。</translation>
    </message>
    <message>
        <source>今日 %1 的行程：
%2</source>
        <translation>今日 %1 の予定：
%2</translation>
    </message>
    <message>
        <source>行事曆「%1」不存在或無法讀取，月曆照樣繪製，但不含它的行程。</source>
        <translation>カレンダー「%1」が見つからないか読み込めません。カレンダーはその予定なしで描画されます。</translation>
    </message>
    <message>
        <source>行事曆「%1」不是 iCalendar 檔案，月曆照樣繪製，但不含它的行程。</source>
        <translation>カレンダー「%1」は iCalendar ファイルではありません。カレンダーはその予定なしで描画されます。</translation>
    </message>
    <message>
        <source>行事曆「%1」不完整（檔案在中途被截斷），月曆照樣繪製，但不含它的行程。</source>
        <translation>カレンダー「%1」は途中で切れています。カレンダーはその予定なしで描画されます。</translation>
    </message>
    <message>
        <source>行事曆「%1」太大（超過 10 MB 或 100,000 個行程），月曆照樣繪製，但不含它的行程。</source>
        <translation>カレンダー「%1」が大きすぎます（10 MB または 100,000 件の予定を超えています）。カレンダーはその予定なしで描画されます。</translation>
    </message>
    <message>
        <source>已登錄到Startup！
月曆會在登入時重新描繪。</source>
        <translation>スタートアップに登録しました！
カレンダーはログオン時に描き直されます。</translation>
    </message>
    <message>
        <source>已登錄到Startup！
月曆會在登入時、過了午夜後及從休眠恢復後重新描繪。</source>
        <translation>スタートアップに登録しました！
カレンダーはログオン時、午前0時を過ぎた後、休止状態からの復帰後に描き直されます。</translation>
    </message>
    <message>
        <source>已登錄到Startup！
月曆會在登入時重新描繪。
沒有執行中的systemd使用者管理程式，所以過了午夜後及從休眠恢復後不會重新描繪。</source>
        <translation>スタートアップに登録しました！
カレンダーはログオン時に描き直されます。
systemd のユーザーマネージャーが動いていないため、午前0時を過ぎた後と休止状態からの復帰後には描き直されません。</translation>
    </message>
    <message>
        <source>Unknown desktop &apos;%1&apos; in MORVENT_DESKTOP; use one of: %2</source>
        <translation>MORVENT_DESKTOP のデスクトップ「%1」は不明です。次のいずれかを指定してください：%2</translation>
    </message>
    <message>
        <source>This Wayland session&apos;s desktop, %1, is not one Morvent can set the wallpaper of. Its compositor cannot be reached to ask for the layer shell. Supported desktops: %2. MORVENT_DESKTOP chooses one of: %3</source>
        <translation>この Wayland セッションのデスクトップ %1 では、Morvent は壁紙を設定できません。layer shell があるかどうかをコンポジターに問い合わせられません。対応しているデスクトップ：%2。MORVENT_DESKTOP で次のいずれかを選べます：%3</translation>
    </message>
    <message>
        <source>This Wayland session&apos;s desktop, %1, is not one Morvent can set the wallpaper of. Its compositor does not offer the layer shell (%4) that a background needs. Supported desktops: %2. MORVENT_DESKTOP chooses one of: %3</source>
        <translation>この Wayland セッションのデスクトップ %1 では、Morvent は壁紙を設定できません。コンポジターが、背景の表示に必要な layer shell（%4）を提供していません。対応しているデスクトップ：%2。MORVENT_DESKTOP で次のいずれかを選べます：%3</translation>
    </message>
    <message>
        <source>Cannot create the desktop folder %1: %2</source>
        <translation>デスクトップのフォルダー %1 を作成できません：%2</translation>
    </message>
    <message>
        <source>Cannot write %1 to %2: %3</source>
        <translation>%1 を %2 に書き込めません：%3</translation>
    </message>
    <message>
        <source>Plasma&apos;s desktop (plasmashell) shows no desktop</source>
        <translation>Plasma のデスクトップ（plasmashell）がデスクトップを表示していません</translation>
    </message>
    <message>
        <source>Plasma&apos;s desktop (plasmashell) names no screen for its desktop</source>
        <translation>Plasma のデスクトップ（plasmashell）が、デスクトップのある画面を示していません</translation>
    </message>
    <message>
        <source>There is no session bus to reach Plasma&apos;s desktop (plasmashell) on</source>
        <translation>Plasma のデスクトップ（plasmashell）に接続するためのセッションバスがありません</translation>
    </message>
    <message>
        <source>Plasma&apos;s desktop (plasmashell) is not running on the session bus</source>
        <translation>Plasma のデスクトップ（plasmashell）がセッションバス上で動いていません</translation>
    </message>
    <message>
        <source>Plasma&apos;s desktop (plasmashell) did not run the wallpaper script: %1</source>
        <translation>Plasma のデスクトップ（plasmashell）が壁紙のスクリプトを実行しませんでした：%1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 を読み込めません</translation>
    </message>
    <message>
        <source>Cannot show %1: %2</source>
        <translation>%1 を表示できません：%2</translation>
    </message>
    <message>
        <source>The Wayland compositor at %1 cannot be reached</source>
        <translation>%1 の Wayland コンポジターに接続できません</translation>
    </message>
    <message>
        <source>The Wayland compositor at %1 shows no output</source>
        <translation>%1 の Wayland コンポジターに出力（画面）がありません</translation>
    </message>
    <message>
        <source>swaybg is not installed: on this compositor the calendar is shown by swaybg, from the package swaybg</source>
        <translation>swaybg がインストールされていません。このコンポジターではカレンダーを swaybg で表示するので、swaybg パッケージをインストールしてください</translation>
    </message>
    <message>
        <source>swaybg could not show %1 on the output %2</source>
        <translation>swaybg が出力 %2 に %1 を表示できませんでした</translation>
    </message>
    <message>
        <source>The output %1 is gone</source>
        <translation>出力 %1 がなくなりました</translation>
    </message>
    <message>
        <source>pcmanfm-qt&apos;s desktop is not running (no program owns %1 on the session bus), so the wallpaper cannot be shown</source>
        <translation>pcmanfm-qt のデスクトップが動いていないため（セッションバス上で %1 を持つプログラムがありません）、壁紙を表示できません</translation>
    </message>
    <message>
        <source>pcmanfm-qt&apos;s desktop cannot be found: no X display is set (DISPLAY is empty)</source>
        <translation>pcmanfm-qt のデスクトップが見つかりません：X ディスプレイが設定されていません（DISPLAY が空です）</translation>
    </message>
    <message>
        <source>pcmanfm-qt runs without its desktop on the X display &apos;%1&apos;, so the wallpaper cannot be shown (start it with &quot;pcmanfm-qt --desktop&quot;)</source>
        <translation>pcmanfm-qt が X ディスプレイ「%1」でデスクトップなしで動いているため、壁紙を表示できません（「pcmanfm-qt --desktop」で起動してください）</translation>
    </message>
    <message>
        <source>pcmanfm-qt runs without its desktop on the Wayland display &apos;%1&apos;, so the wallpaper cannot be shown (start it with &quot;pcmanfm-qt --desktop&quot;)</source>
        <translation>pcmanfm-qt が Wayland ディスプレイ「%1」でデスクトップなしで動いているため、壁紙を表示できません（「pcmanfm-qt --desktop」で起動してください）</translation>
    </message>
    <message>
        <source>Cannot show %1: the file does not exist</source>
        <translation>%1 を表示できません：ファイルがありません</translation>
    </message>
    <message>
        <source>pcmanfm-qt cannot be started: %1</source>
        <translation>pcmanfm-qt を起動できません：%1</translation>
    </message>
    <message>
        <source>pcmanfm-qt did not answer within %1 seconds</source>
        <translation>pcmanfm-qt が %1 秒以内に応答しませんでした</translation>
    </message>
    <message>
        <source>pcmanfm-qt %1 failed (exit status %2)</source>
        <translation>pcmanfm-qt %1 が失敗しました（終了ステータス %2）</translation>
    </message>
    <message>
        <source>sway shows no active output</source>
        <translation>sway に有効な出力がありません</translation>
    </message>
    <message>
        <source>SWAYSOCK is not set: sway&apos;s socket is unknown</source>
        <translation>SWAYSOCK が設定されていないため、sway のソケットがわかりません</translation>
    </message>
    <message>
        <source>sway started no swaybg to show %1 (is its swaybg_command turned off?)</source>
        <translation>sway が %1 を表示する swaybg を起動しませんでした（swaybg_command が無効になっていませんか？）</translation>
    </message>
    <message>
        <source>sway&apos;s output %1 is gone</source>
        <translation>sway の出力 %1 がなくなりました</translation>
    </message>
    <message>
        <source>sway cannot be reached at %1: %2</source>
        <translation>%1 で sway に接続できません：%2</translation>
    </message>
    <message>
        <source>The X display &apos;%1&apos; does not name its monitors (RandR 1.5), so Xfce&apos;s wallpaper cannot be found</source>
        <translation>X ディスプレイ「%1」がモニターの名前を示さないため（RandR 1.5）、Xfce の壁紙が見つかりません</translation>
    </message>
    <message>
        <source>xfdesktop is not running, so nothing would show the wallpaper on the Xfce desktop</source>
        <translation>xfdesktop が動いていないため、Xfce のデスクトップに壁紙を表示するものがありません</translation>
    </message>
    <message>
        <source>The Xfce settings cannot be reached, there is no session bus: %1</source>
        <translation>セッションバスがないため、Xfce の設定に接続できません：%1</translation>
    </message>
    <message>
        <source>The Xfce settings cannot be reached, the session bus does not answer: %1</source>
        <translation>セッションバスが応答しないため、Xfce の設定に接続できません：%1</translation>
    </message>
    <message>
        <source>Cannot open the lock file %1: %2</source>
        <translation>ロックファイル %1 を開けません：%2</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>%1 をロックできません：%2</translation>
    </message>
    <message>
        <source>There is no picture to draw the calendar on.</source>
        <translation>カレンダーを描く画像がありません。</translation>
    </message>
    <message>
        <source>The calendar cannot be drawn on a picture of this kind.</source>
        <translation>この種類の画像にはカレンダーを描けません。</translation>
    </message>
    <message>
        <source>The desktop has no size</source>
        <translation>デスクトップの大きさがわかりません</translation>
    </message>
    <message>
        <source>Cannot name %1 as a file URI</source>
        <translation>%1 をファイル URI で表せません</translation>
    </message>
    <message>
        <source>Plasma cannot take a name that is not UTF-8 text</source>
        <translation>Plasma には UTF-8 でない名前を渡せません</translation>
    </message>
    <message>
        <source>Plasma&apos;s desktop answered something unexpected: %1</source>
        <translation>Plasma のデスクトップから予期しない応答がありました：%1</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>%1 を起動できません：%2</translation>
    </message>
    <message>
        <source>%1 ended as soon as it started</source>
        <translation>%1 が起動直後に終了しました</translation>
    </message>
    <message>
        <source>The output &quot;%1&quot; cannot be given to swaybg</source>
        <translation>出力「%1」を swaybg に渡せません</translation>
    </message>
    <message>
        <source>pcmanfm-qt is given pictures by their full path, not %1</source>
        <translation>pcmanfm-qt には画像をフルパスで渡す必要があります（%1 は使えません）</translation>
    </message>
    <message>
        <source>pcmanfm-qt&apos;s desktop did not take the wallpaper %1</source>
        <translation>pcmanfm-qt のデスクトップが壁紙 %1 を受け付けませんでした</translation>
    </message>
    <message>
        <source>Cannot read pcmanfm-qt&apos;s settings %1</source>
        <translation>pcmanfm-qt の設定 %1 を読み込めません</translation>
    </message>
    <message>
        <source>Cannot encode the background colour as a picture</source>
        <translation>背景色を画像にできません</translation>
    </message>
    <message>
        <source>sway is given only absolute picture paths, not &quot;%1&quot;</source>
        <translation>sway には画像を絶対パスで渡す必要があります（「%1」は使えません）</translation>
    </message>
    <message>
        <source>sway cannot be given a picture path with control characters</source>
        <translation>制御文字を含む画像のパスは sway に渡せません</translation>
    </message>
    <message>
        <source>sway&apos;s output &quot;%1&quot; cannot be named in a command</source>
        <translation>sway の出力「%1」はコマンドで指定できません</translation>
    </message>
    <message>
        <source>sway&apos;s socket &quot;%1&quot; is not a usable socket path</source>
        <translation>sway のソケット「%1」は使えるソケットのパスではありません</translation>
    </message>
    <message>
        <source>sway closed its socket: %1</source>
        <translation>sway がソケットを閉じました：%1</translation>
    </message>
    <message>
        <source>sway did not answer</source>
        <translation>sway が応答しませんでした</translation>
    </message>
    <message>
        <source>sway closed its socket before it answered</source>
        <translation>sway が応答する前にソケットを閉じました</translation>
    </message>
    <message>
        <source>the program at %1 does not answer as sway does</source>
        <translation>%1 のプログラムは sway のように応答しません</translation>
    </message>
    <message>
        <source>sway&apos;s answer is not JSON: %1</source>
        <translation>sway の応答が JSON ではありません：%1</translation>
    </message>
    <message>
        <source>sway gave no result for the command %1</source>
        <translation>sway がコマンド %1 の結果を返しませんでした</translation>
    </message>
    <message>
        <source>sway refused &quot;%1&quot;: %2</source>
        <translation>sway が「%1」を拒否しました：%2</translation>
    </message>
    <message>
        <source>The connection to the X display &apos;%1&apos; was lost</source>
        <translation>X ディスプレイ「%1」との接続が切れました</translation>
    </message>
    <message>
        <source>The X display &apos;%1&apos; has no true-colour root window</source>
        <translation>X ディスプレイ「%1」のルートウィンドウがトゥルーカラーではありません</translation>
    </message>
    <message>
        <source>The root window of the X display &apos;%1&apos; has a pixel format this program cannot draw</source>
        <translation>X ディスプレイ「%1」のルートウィンドウは、このプログラムが描画できないピクセル形式です</translation>
    </message>
    <message>
        <source>No X display is set (DISPLAY is empty)</source>
        <translation>X ディスプレイが設定されていません（DISPLAY が空です）</translation>
    </message>
    <message>
        <source>Cannot connect to the X display &apos;%1&apos;</source>
        <translation>X ディスプレイ「%1」に接続できません</translation>
    </message>
    <message>
        <source>The X display &apos;%1&apos; has no screen %2</source>
        <translation>X ディスプレイ「%1」にスクリーン %2 がありません</translation>
    </message>
    <message>
        <source>The X display &apos;%1&apos; takes no request large enough for one row of the picture</source>
        <translation>X ディスプレイ「%1」が受け付ける要求は、画像の 1 行分にも足りません</translation>
    </message>
    <message>
        <source>Cannot load the wallpaper %1: it is not a regular file</source>
        <translation>壁紙 %1 を読み込めません：通常のファイルではありません</translation>
    </message>
    <message>
        <source>Cannot load the wallpaper %1: %2</source>
        <translation>壁紙 %1 を読み込めません：%2</translation>
    </message>
    <message>
        <source>Cannot load the wallpaper %1: it claims %2 by %3 pixels, and pictures of up to %4 by %4 pixels are shown</source>
        <translation>壁紙 %1 を読み込めません：大きさが %2×%3 ピクセルとなっていますが、表示できるのは %4×%4 ピクセルまでの画像です</translation>
    </message>
    <message>
        <source>Cannot load the wallpaper %1: it has no pixels</source>
        <translation>壁紙 %1 を読み込めません：ピクセルがありません</translation>
    </message>
    <message>
        <source>Cannot load the wallpaper %1: it is larger than %2 pixels on a side</source>
        <translation>壁紙 %1 を読み込めません：一辺が %2 ピクセルを超えています</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>「%1」は有効な整数値ではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid colour</source>
        <translation>「%1」は有効な色ではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in %2 is not a day number</source>
        <translation>%2 の「%1」は日付の数字ではありません</translation>
    </message>
    <message>
        <source>行事曆「%1」屬於 Evolution Data Server，但這個程式的 Evolution Data Server 支援沒有安裝，月曆照樣繪製，但不含它的行程。</source>
        <translation>カレンダー「%1」は Evolution Data Server のものですが、このプログラムの Evolution Data Server 対応がインストールされていません。カレンダーはその予定なしで描画されます。</translation>
    </message>
    <message>
        <source>行事曆「%1」屬於 Evolution Data Server，但它沒有安裝或沒有回應，月曆照樣繪製，但不含它的行程。</source>
        <translation>カレンダー「%1」は Evolution Data Server のものですが、Evolution Data Server がインストールされていないか応答しません。カレンダーはその予定なしで描画されます。</translation>
    </message>
    <message>
        <source>Evolution Data Server 中沒有行事曆「%1」，月曆照樣繪製，但不含它的行程。</source>
        <translation>Evolution Data Server にカレンダー「%1」がありません。カレンダーはその予定なしで描画されます。</translation>
    </message>
    <message>
        <source>無法從 Evolution Data Server 讀取行事曆「%1」，月曆照樣繪製，但不含它的行程。</source>
        <translation>カレンダー「%1」を Evolution Data Server から読み込めませんでした。カレンダーはその予定なしで描画されます。</translation>
    </message>
    <message>
        <source>這個程式的 Evolution Data Server 支援沒有安裝，無法加入 GNOME 行事曆。</source>
        <translation>このプログラムの Evolution Data Server 対応がインストールされていないため、GNOME カレンダーを追加できません。</translation>
    </message>
    <message>
        <source>Evolution Data Server 沒有安裝或沒有回應，找不到 GNOME 行事曆。</source>
        <translation>Evolution Data Server がインストールされていないか応答しないため、GNOME カレンダーが見つかりません。</translation>
    </message>
    <message>
        <source>Evolution Data Server 中沒有開啟的行事曆。</source>
        <translation>Evolution Data Server に有効なカレンダーがありません。</translation>
    </message>
    <message>
        <source>The refresh cannot tell which desktop to draw on: none of DISPLAY, WAYLAND_DISPLAY, XDG_CURRENT_DESKTOP and MORVENT_DESKTOP is set for the user&apos;s systemd manager. Register Morvent at Startup again from its settings window inside the desktop session, or run &quot;systemctl --user import-environment DISPLAY XDG_CURRENT_DESKTOP&quot; there.</source>
        <translation>定期の再描画では、どのデスクトップに描けばよいかわかりません。ユーザーの systemd マネージャーには DISPLAY、WAYLAND_DISPLAY、XDG_CURRENT_DESKTOP、MORVENT_DESKTOP のどれも設定されていません。デスクトップのセッション内で Morvent の設定ウィンドウを開いてスタートアップに登録し直すか、そのセッションで「systemctl --user import-environment DISPLAY XDG_CURRENT_DESKTOP」を実行してください。</translation>
    </message>
    <message>
        <source>This Wayland session names no desktop (XDG_CURRENT_DESKTOP is not set), and its compositor cannot be reached to ask for the layer shell. Supported desktops: %1. MORVENT_DESKTOP chooses one of: %2</source>
        <translation>この Wayland セッションはデスクトップを名乗っていません（XDG_CURRENT_DESKTOP が設定されていません）。また、layer shell があるかどうかをコンポジターに問い合わせられません。対応しているデスクトップ：%1。MORVENT_DESKTOP で次のいずれかを選べます：%2</translation>
    </message>
    <message>
        <source>This Wayland session names no desktop (XDG_CURRENT_DESKTOP is not set), and its compositor does not offer the layer shell (%3) that a background needs. Supported desktops: %1. MORVENT_DESKTOP chooses one of: %2</source>
        <translation>この Wayland セッションはデスクトップを名乗っていません（XDG_CURRENT_DESKTOP が設定されていません）。また、コンポジターが、背景の表示に必要な layer shell（%3）を提供していません。対応しているデスクトップ：%1。MORVENT_DESKTOP で次のいずれかを選べます：%2</translation>
    </message>
    <message>
        <source>Cannot encode the background as a bitmap</source>
        <translation>背景をビットマップに変換できません</translation>
    </message>
    <message>
        <source>Cannot encode %1 as a bitmap</source>
        <translation>%1 をビットマップに変換できません</translation>
    </message>
    <message>
        <source>The settings schema %1 is not installed, so the desktop&apos;s wallpaper cannot be read</source>
        <translation>設定スキーマ %1 がインストールされていないため、デスクトップの壁紙を読み取れません</translation>
    </message>
    <message>
        <source>The settings schema %1 has no key %2</source>
        <translation>設定スキーマ %1 にキー %2 がありません</translation>
    </message>
    <message>
        <source>The setting %1 of %2 cannot be changed</source>
        <translation>%2 の設定 %1 は変更できません</translation>
    </message>
    <message>
        <source>The setting %1 of %2 does not take &apos;%3&apos;</source>
        <translation>%2 の設定 %1 には「%3」を指定できません</translation>
    </message>
    <message>
        <source>Cannot set %1 of %2 to &apos;%3&apos;</source>
        <translation>%2 の %1 を「%3」に設定できません</translation>
    </message>
    <message>
        <source>There is no program to start</source>
        <translation>起動するプログラムが指定されていません</translation>
    </message>
    <message>
        <source>Cannot read the Xfce setting %1: %2</source>
        <translation>Xfce の設定 %1 を読み取れません：%2</translation>
    </message>
    <message>
        <source>The Xfce setting %1 holds %2, not a text</source>
        <translation>Xfce の設定 %1 の値は %2 型で、文字列ではありません</translation>
    </message>
    <message>
        <source>The Xfce setting %1 holds %2, not a number</source>
        <translation>Xfce の設定 %1 の値は %2 型で、数値ではありません</translation>
    </message>
    <message>
        <source>The Xfce setting %1 holds %2, not a truth value</source>
        <translation>Xfce の設定 %1 の値は %2 型で、真偽値ではありません</translation>
    </message>
    <message>
        <source>The Xfce setting %1 holds %2, not a list of numbers</source>
        <translation>Xfce の設定 %1 の値は %2 型で、数値のリストではありません</translation>
    </message>
    <message>
        <source>The Xfce setting %1 holds an element of type %2, not a number</source>
        <translation>Xfce の設定 %1 に、数値ではなく %2 型の要素があります</translation>
    </message>
    <message>
        <source>The Xfce settings refused to change %1: %2</source>
        <translation>Xfce の設定が %1 の変更を受け付けません：%2</translation>
    </message>
    <message>
        <source>The session bus does not answer: %1</source>
        <translation>セッションバスが応答しません：%1</translation>
    </message>
    <message>
        <source>The X server refused to create the background pixmap (X error %1)</source>
        <translation>X サーバーが背景のピックスマップの作成を拒否しました（X エラー %1）</translation>
    </message>
    <message>
        <source>The X server refused to create a graphics context (X error %1)</source>
        <translation>X サーバーがグラフィックコンテキストの作成を拒否しました（X エラー %1）</translation>
    </message>
    <message>
        <source>The X server refused to take the picture (X error %1)</source>
        <translation>X サーバーが画像を受け付けませんでした（X エラー %1）</translation>
    </message>
    <message>
        <source>The X server refused to set the root window&apos;s background (X error %1)</source>
        <translation>X サーバーがルートウィンドウの背景の設定を拒否しました（X エラー %1）</translation>
    </message>
    <message>
        <source>The X server refused to set the root window&apos;s %1 (X error %2)</source>
        <translation>X サーバーがルートウィンドウの %1 の設定を拒否しました（X エラー %2）</translation>
    </message>
    <message>
        <source>The X server refused to keep the background pixmap (X error %1)</source>
        <translation>X サーバーが背景のピックスマップの保持を拒否しました（X エラー %1）</translation>
    </message>
    <message>
        <source>Qt&apos;s own translations (%1) are not installed; standard buttons and dialogs stay in English.</source>
        <translation>Qt 自身の翻訳（%1）がインストールされていないため、標準のボタンとダイアログは英語のままです。</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1：ファイルがありません</translation>
    </message>
    <message>
        <source>%1: is a folder, not a picture</source>
        <translation>%1：フォルダーです。画像ではありません</translation>
    </message>
    <message>
        <source>%1: not a picture Morvent can read (%2)</source>
        <translation>%1：Morvent が読み込める画像ではありません（%2）</translation>
    </message>
    <message>
        <source>(answered: No)</source>
        <translation>（自動応答：いいえ）</translation>
    </message>
    <message>
        <source>(answered: Cancel)</source>
        <translation>（自動応答：キャンセル）</translation>
    </message>
    <message>
        <source>Cannot use the folder %1: it is not a folder</source>
        <translation>フォルダー %1 を使えません：フォルダーではありません</translation>
    </message>
    <message>
        <source>Cannot use the folder %1: it belongs to another user</source>
        <translation>フォルダー %1 を使えません：ほかのユーザーのフォルダーです</translation>
    </message>
    <message>
        <source>Cannot make the shortcut: its program path is not valid UTF-8 text</source>
        <translation>ショートカットを作成できません：プログラムのパスが正しい UTF-8 の文字列ではありません</translation>
    </message>
    <message>
        <source>Cannot make the shortcut: one of its arguments is not valid UTF-8 text</source>
        <translation>ショートカットを作成できません：引数の一つが正しい UTF-8 の文字列ではありません</translation>
    </message>
    <message>
        <source>Cannot make the shortcut: its name is not valid UTF-8 text</source>
        <translation>ショートカットを作成できません：名前が正しい UTF-8 の文字列ではありません</translation>
    </message>
    <message>
        <source>Cannot make the shortcut: its description is not valid UTF-8 text</source>
        <translation>ショートカットを作成できません：説明が正しい UTF-8 の文字列ではありません</translation>
    </message>
    <message>
        <source>Cannot make the shortcut: its working folder is not valid UTF-8 text</source>
        <translation>ショートカットを作成できません：作業フォルダーのパスが正しい UTF-8 の文字列ではありません</translation>
    </message>
    <message>
        <source>Cannot make the shortcut: its icon is not valid UTF-8 text</source>
        <translation>ショートカットを作成できません：アイコンのファイル名が正しい UTF-8 の文字列ではありません</translation>
    </message>
    <message>
        <source>The program&apos;s path %1 holds characters the compositor&apos;s start-up file cannot take.</source>
        <translation>プログラムのパス %1 には、コンポジターの起動ファイルに書けない文字が含まれています。</translation>
    </message>
    <message>
        <source>%1 does not exist. Add this line to it so that the calendar comes back at logon:
%2</source>
        <translation>%1 がありません。ログオン時にカレンダーが表示されるよう、次の行をそのファイルに追加してください:
%2</translation>
    </message>
    <message>
        <source>%1 不會執行 Startup 裡的程式。要在它的啟動檔 %2 加上下面這一行，讓月曆在登入時重新描繪嗎？
%3</source>
        <translation>%1 はスタートアップのプログラムを起動しません。ログオン時にカレンダーを描き直すため、起動ファイル %2 に次の行を追加しますか？
%3</translation>
    </message>
    <message>
        <source>wf-shell&apos;s settings cannot hold the picture %1</source>
        <translation>wf-shell の設定には画像 %1 を書き込めません</translation>
    </message>
</context>
<context>
    <name>NationalHolidays</name>
    <message>
        <source>元日</source>
        <translation>元日</translation>
    </message>
    <message>
        <source>成人の日</source>
        <translation>成人の日</translation>
    </message>
    <message>
        <source>建国記念の日</source>
        <translation>建国記念の日</translation>
    </message>
    <message>
        <source>天皇誕生日</source>
        <translation>天皇誕生日</translation>
    </message>
    <message>
        <source>春分の日</source>
        <translation>春分の日</translation>
    </message>
    <message>
        <source>みどりの日</source>
        <translation>みどりの日</translation>
    </message>
    <message>
        <source>昭和の日</source>
        <translation>昭和の日</translation>
    </message>
    <message>
        <source>憲法記念日</source>
        <translation>憲法記念日</translation>
    </message>
    <message>
        <source>こどもの日</source>
        <translation>こどもの日</translation>
    </message>
    <message>
        <source>海の日</source>
        <translation>海の日</translation>
    </message>
    <message>
        <source>山の日</source>
        <translation>山の日</translation>
    </message>
    <message>
        <source>敬老の日</source>
        <translation>敬老の日</translation>
    </message>
    <message>
        <source>秋分の日</source>
        <translation>秋分の日</translation>
    </message>
    <message>
        <source>体育の日</source>
        <translation>体育の日</translation>
    </message>
    <message>
        <source>スポーツの日</source>
        <translation>スポーツの日</translation>
    </message>
    <message>
        <source>文化の日</source>
        <translation>文化の日</translation>
    </message>
    <message>
        <source>勤労感謝の日</source>
        <translation>勤労感謝の日</translation>
    </message>
    <message>
        <source>皇太子明仁親王の結婚の儀</source>
        <translation>皇太子明仁親王の結婚の儀</translation>
    </message>
    <message>
        <source>昭和天皇の大喪の礼</source>
        <translation>昭和天皇の大喪の礼</translation>
    </message>
    <message>
        <source>即位礼正殿の儀</source>
        <translation>即位礼正殿の儀</translation>
    </message>
    <message>
        <source>皇太子徳仁親王の結婚の儀</source>
        <translation>皇太子徳仁親王の結婚の儀</translation>
    </message>
    <message>
        <source>天皇の即位の日</source>
        <translation>天皇の即位の日</translation>
    </message>
    <message>
        <source>振替休日</source>
        <translation>振替休日</translation>
    </message>
    <message>
        <source>国民の休日</source>
        <translation>国民の休日</translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>下回，不要顯示這訊息</source>
        <translation>次回からこのメッセージを表示しない</translation>
    </message>
    <message>
        <source>要</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>不要</source>
        <translation>いいえ</translation>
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
        <translation>日本の祝日：%1（削除できません）</translation>
    </message>
</context>
<context>
    <name>TSpecialdayControls</name>
    <message>
        <source>不設定</source>
        <translation>設定しない</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>指定</translation>
    </message>
    <message>
        <source>星期天</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>星期一～五</source>
        <translation>月～金曜日</translation>
    </message>
    <message>
        <source>星期六</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>假日</source>
        <translation>休日</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>年,月</source>
        <translation>年・月</translation>
    </message>
    <message>
        <source>文字的影</source>
        <translation>文字の影</translation>
    </message>
    <message>
        <source>加框</source>
        <translation>枠</translation>
    </message>
    <message>
        <source>登錄名</source>
        <translation>登録名</translation>
    </message>
    <message>
        <source>新追加</source>
        <translation>新規追加</translation>
    </message>
    <message>
        <source>新追加登錄</source>
        <translation>特別な日を新しく登録します</translation>
    </message>
    <message>
        <source>登錄名變更</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>變更登錄名</source>
        <translation>登録名を変更します</translation>
    </message>
    <message>
        <source>刪除</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>刪除顯示在左邊的特別日</source>
        <translation>左に表示している特別な日を削除します</translation>
    </message>
    <message>
        <source>登錄的特別日的名字</source>
        <translation>登録した特別な日の名前</translation>
    </message>
    <message>
        <source>登錄日</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>登錄的月</source>
        <translation>登録する月</translation>
    </message>
    <message>
        <source>月</source>
        <translation>月</translation>
    </message>
    <message>
        <source>登錄的日</source>
        <translation>登録する日</translation>
    </message>
    <message>
        <source>日</source>
        <translation>日</translation>
    </message>
    <message>
        <source>表示色的設定</source>
        <translation>表示色</translation>
    </message>
    <message>
        <source>顯示在月曆時的顏色</source>
        <translation>カレンダーに表示するときの色</translation>
    </message>
    <message>
        <source>特別日</source>
        <translation>特別な日</translation>
    </message>
    <message>
        <source>特別日的色(表示色的設定＝只在指定時)</source>
        <translation>特別な日の色（表示色が「指定」のときのみ）</translation>
    </message>
    <message>
        <source>附註</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>對話方塊的附註</source>
        <translation>ダイアログに表示するメモ</translation>
    </message>
    <message>
        <source>在特別日當日顯示對話方塊</source>
        <translation>当日にダイアログで知らせる</translation>
    </message>
    <message>
        <source>打鉤後在特別日附註的內容會以對話方塊顯示出來</source>
        <translation>チェックすると、特別な日の当日にメモの内容をダイアログで表示します</translation>
    </message>
    <message>
        <source>試驗顯示</source>
        <translation>テスト表示</translation>
    </message>
    <message>
        <source>試驗顯示特別日對話方塊</source>
        <translation>特別な日のダイアログを試しに表示します</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>反應設定然後關閉</source>
        <translation>設定を反映して閉じます</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>不管設定然後關閉</source>
        <translation>設定を破棄して閉じます</translation>
    </message>
    <message>
        <source>註解  (&amp;H)</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>顯示註解</source>
        <translation>ヘルプを表示します</translation>
    </message>
</context>
<context>
    <name>morvent::HelpViewer</name>
    <message>
        <source>請輸入要找的字（&amp;S）：</source>
        <translation>検索する語句(&amp;S)：</translation>
    </message>
    <message>
        <source>檢索</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>項目：</source>
        <translation>項目：</translation>
    </message>
    <message>
        <source>顯示（&amp;D）</source>
        <translation>表示(&amp;D)</translation>
    </message>
    <message>
        <source>關閉</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>目錄（&amp;C）</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>上一頁（&amp;B）</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>qrc:/help/topic-%1.html</source>
        <comment>the help pages in this language</comment>
        <translation>qrc:/help/ja/topic-%1.html</translation>
    </message>
    <message>
        <source>註解的內容</source>
        <translation>ヘルプの本文</translation>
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
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>版本 %1（%2）</source>
        <translation>バージョン %1（%2）</translation>
    </message>
    <message>
        <source>在桌面的壁紙上描畫月曆的軟體。
以「-OnlyDraw」附加項啟動時，只在壁紙上描畫今天的月曆後就結束。</source>
        <translation>デスクトップの壁紙にカレンダーを描くソフトです。
「-OnlyDraw」オプションを付けて起動すると、今日のカレンダーを壁紙に描いてすぐに終了します。</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Morvent 是自由軟體：您可以依自由軟體基金會發布的 GNU 通用公共授權條款第 3 版，或（由您選擇）任何更新的版本，再發布或修改它。本軟體不提供任何擔保。</source>
        <translation>Morvent はフリーソフトウェアです。フリーソフトウェア財団が公表した GNU 一般公衆利用許諾書のバージョン 3、またはそれ以降のバージョン（いずれかを選択）の条件の下で、再頒布や改変ができます。このプログラムは無保証です。</translation>
    </message>
    <message>
        <source>GNU 通用公共授權條款</source>
        <translation>GNU 一般公衆利用許諾書</translation>
    </message>
    <message>
        <source>Morvent 的圖示</source>
        <translation>Morvent のアイコン</translation>
    </message>
</context>
<context>
    <name>morvent::TAddHolidayForm</name>
    <message>
        <source>假日的追加</source>
        <translation>休日の追加</translation>
    </message>
    <message>
        <source>請輸入追加的假日的日期。</source>
        <translation>追加する休日の日付を入力してください。</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>この日付は無効です！</source>
        <translation>この日付は無効です！</translation>
    </message>
    <message>
        <source>月份</source>
        <translation>月</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>日</translation>
    </message>
</context>
<context>
    <name>morvent::TAddSpecialdayForm</name>
    <message>
        <source>登錄名</source>
        <translation>登録名</translation>
    </message>
    <message>
        <source>特別日的登錄名</source>
        <translation>特別な日の登録名</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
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
        <translation>次回からこのメッセージを表示しない</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>要</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>不要</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>morvent::TDayListControls</name>
    <message>
        <source>特別日的設定</source>
        <translation>特別な日の設定</translation>
    </message>
    <message>
        <source>設定特別日</source>
        <translation>特別な日を設定します</translation>
    </message>
    <message>
        <source>登錄的特別日（按右鈕來設定）</source>
        <translation>登録した特別な日（右クリックで設定）</translation>
    </message>
    <message>
        <source>假日的設定</source>
        <translation>休日の設定</translation>
    </message>
    <message>
        <source>設定假日</source>
        <translation>休日を設定します</translation>
    </message>
    <message>
        <source>登錄在這個月的假日（按右鈕來設定）</source>
        <translation>今月に登録した休日（右クリックで設定）</translation>
    </message>
</context>
<context>
    <name>morvent::TDelHolidayForm</name>
    <message>
        <source>假日的刪除</source>
        <translation>休日の削除</translation>
    </message>
    <message>
        <source>請選擇想刪除的假日</source>
        <translation>削除する休日を選んでください</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1月%2日的假日設定刪除
好嗎？</source>
        <translation>%1月%2日の休日を削除します。
よろしいですか？</translation>
    </message>
    <message>
        <source>假日的刪除的確認</source>
        <translation>休日の削除の確認</translation>
    </message>
    <message>
        <source>月份</source>
        <translation>月</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>日</translation>
    </message>
</context>
<context>
    <name>morvent::TFontSamples</name>
    <message>
        <source>已設定好的字形的樣本</source>
        <translation>設定したフォントの見本</translation>
    </message>
    <message>
        <source>字形    (&amp;F)</source>
        <translation>フォント(&amp;F)</translation>
    </message>
    <message>
        <source>字形的指定</source>
        <translation>フォントを指定します</translation>
    </message>
    <message>
        <source>設定好的年月字形樣本（用按鈕設定）</source>
        <translation>年月のフォントの見本（ボタンで設定）</translation>
    </message>
    <message>
        <source>設定好的日的字形樣本（用按鈕設定）</source>
        <translation>日付のフォントの見本（ボタンで設定）</translation>
    </message>
    <message>
        <source>設定好的星期字形樣本（用按鈕設定）</source>
        <translation>曜日のフォントの見本（ボタンで設定）</translation>
    </message>
</context>
<context>
    <name>morvent::THolidayForm</name>
    <message>
        <source>假日的設定</source>
        <translation>休日の設定</translation>
    </message>
    <message>
        <source>月的選擇</source>
        <translation>月の選択</translation>
    </message>
    <message>
        <source>已設定的假日</source>
        <translation>設定済みの休日</translation>
    </message>
    <message>
        <source>%1月</source>
        <comment>a month, %1 in full-width digits</comment>
        <translation>%1月</translation>
    </message>
    <message>
        <source>選擇要設為假日的日期</source>
        <translation>休日を設定する月を選びます</translation>
    </message>
    <message>
        <source>這個月內被設定的假日</source>
        <translation>この月に設定した休日</translation>
    </message>
    <message>
        <source>將今天設為假日</source>
        <translation>今日を休日にする</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>假日的追加</source>
        <translation>休日の追加</translation>
    </message>
    <message>
        <source>刪除</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>刪除已設好的假日</source>
        <translation>設定済みの休日を削除します</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>反應設定後關閉</source>
        <translation>設定を反映して閉じます</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>不管設定將關閉</source>
        <translation>設定を破棄して閉じます</translation>
    </message>
    <message>
        <source>註解  (&amp;H)</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>顯示註解</source>
        <translation>ヘルプを表示します</translation>
    </message>
    <message>
        <source>今天是%1月%2日</source>
        <translation>今日は%1月%2日です</translation>
    </message>
    <message>
        <source>該月的日本國定假日（不能刪除）</source>
        <translation>この月の日本の祝日（削除できません）</translation>
    </message>
    <message>
        <source>依照當年法律的國定假日</source>
        <translation>その年の法律による祝日</translation>
    </message>
</context>
<context>
    <name>morvent::TMainPage</name>
    <message>
        <source>一月表示(通常)</source>
        <translation>1か月（通常）</translation>
    </message>
    <message>
        <source>前1星期起一個月</source>
        <translation>1週間前から1か月</translation>
    </message>
    <message>
        <source>前2星期起一個月</source>
        <translation>2週間前から1か月</translation>
    </message>
    <message>
        <source>前3星期起一個月</source>
        <translation>3週間前から1か月</translation>
    </message>
    <message>
        <source>後1個月</source>
        <translation>来月</translation>
    </message>
    <message>
        <source>每半個月</source>
        <translation>半月ごと</translation>
    </message>
    <message>
        <source>2個月橫(前,今)</source>
        <translation>2か月横（先月・今月）</translation>
    </message>
    <message>
        <source>2個月橫(今,來)</source>
        <translation>2か月横（今月・来月）</translation>
    </message>
    <message>
        <source>2個月縱(前,今)</source>
        <translation>2か月縦（先月・今月）</translation>
    </message>
    <message>
        <source>2個月縱(今,來)</source>
        <translation>2か月縦（今月・来月）</translation>
    </message>
    <message>
        <source>3個月橫(前前,前,今)</source>
        <translation>3か月横（先々月・先月・今月）</translation>
    </message>
    <message>
        <source>3個月橫(前,今,來)</source>
        <translation>3か月横（先月・今月・来月）</translation>
    </message>
    <message>
        <source>3個月橫(今,來,下下)</source>
        <translation>3か月横（今月・来月・再来月）</translation>
    </message>
    <message>
        <source>3個月縱(前前,前,今)</source>
        <translation>3か月縦（先々月・先月・今月）</translation>
    </message>
    <message>
        <source>3個月縱(前,今,來)</source>
        <translation>3か月縦（先月・今月・来月）</translation>
    </message>
    <message>
        <source>3個月縱(今,來,下下)</source>
        <translation>3か月縦（今月・来月・再来月）</translation>
    </message>
    <message>
        <source>將年月靠中央</source>
        <translation>年月を中央に</translation>
    </message>
    <message>
        <source>將年月靠左</source>
        <translation>年月を左に</translation>
    </message>
    <message>
        <source>將年月靠右</source>
        <translation>年月を右に</translation>
    </message>
    <message>
        <source>將年靠左，月靠右</source>
        <translation>年を左、月を右に</translation>
    </message>
    <message>
        <source>從端來的距離</source>
        <translation>端からの距離</translation>
    </message>
    <message>
        <source>從上端來的距離</source>
        <translation>上端からの距離</translation>
    </message>
    <message>
        <source>文字間</source>
        <translation>文字間隔</translation>
    </message>
    <message>
        <source>和年月的文字間</source>
        <translation>年月との間隔</translation>
    </message>
    <message>
        <source>Ｘ座標</source>
        <translation>X 座標</translation>
    </message>
    <message>
        <source>Ｙ座標</source>
        <translation>Y 座標</translation>
    </message>
    <message>
        <source>橫方向的文字間</source>
        <translation>横方向の間隔</translation>
    </message>
    <message>
        <source>縱方向的文字間</source>
        <translation>縦方向の間隔</translation>
    </message>
    <message>
        <source>從左端來的距離</source>
        <translation>左端からの距離</translation>
    </message>
    <message>
        <source>這最大值是依畫面的大小而不同</source>
        <translation>最大値は画面の大きさによって変わります</translation>
    </message>
    <message>
        <source>文字間隔的指定</source>
        <translation>文字間隔を指定します</translation>
    </message>
    <message>
        <source>全部是同樣字形</source>
        <translation>すべて同じフォント</translation>
    </message>
    <message>
        <source>全部使用同一字形</source>
        <translation>すべてに同じフォントを使います</translation>
    </message>
    <message>
        <source>表示形式</source>
        <translation>表示形式</translation>
    </message>
    <message>
        <source>將月曆顯示在上端</source>
        <translation>カレンダーを画面の上端に表示します</translation>
    </message>
    <message>
        <source>將月曆顯示在下端</source>
        <translation>カレンダーを画面の下端に表示します</translation>
    </message>
    <message>
        <source>顯示月曆在左端</source>
        <translation>カレンダーを画面の左端に表示します</translation>
    </message>
    <message>
        <source>將月曆顯示為７欄</source>
        <translation>カレンダーを7列で表示します</translation>
    </message>
    <message>
        <source>顯示月曆在右端</source>
        <translation>カレンダーを画面の右端に表示します</translation>
    </message>
    <message>
        <source>月曆的表示方法</source>
        <translation>カレンダーの表示方法</translation>
    </message>
    <message>
        <source>年月的表示方法的選擇(７列表示時)</source>
        <translation>年月の表示位置（7列表示のとき）</translation>
    </message>
    <message>
        <source>從星期一開始</source>
        <translation>月曜日から始める</translation>
    </message>
    <message>
        <source>７列表示時，從星期一開始一星期</source>
        <translation>7列表示のとき、週を月曜日から始めます</translation>
    </message>
    <message>
        <source>顯示週數</source>
        <translation>週番号を表示する</translation>
    </message>
    <message>
        <source>７列表示時，在每一行前面顯示週數（從星期一開始時依 ISO 8601，從星期天開始時含1月1日的那一週為第1週）</source>
        <translation>7列表示のとき、各行の前に週番号を表示します（月曜日から始めるときは ISO 8601、日曜日から始めるときは1月1日を含む週を第1週とします）</translation>
    </message>
</context>
<context>
    <name>morvent::TMorventForm</name>
    <message>
        <source>主畫面（&amp;M）</source>
        <translation>メイン(&amp;M)</translation>
    </message>
    <message>
        <source>附加項目  （&amp;O）</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>其他  （&amp;E）</source>
        <translation>その他(&amp;E)</translation>
    </message>
    <message>
        <source>描畫(&amp;D)</source>
        <translation>描画(&amp;D)</translation>
    </message>
    <message>
        <source>在桌面上描畫出月曆（用右鈕來畫）</source>
        <translation>デスクトップにカレンダーを描きます（右クリックでも描画）</translation>
    </message>
    <message>
        <source>返回原處(&amp;R)</source>
        <translation>元に戻す(&amp;R)</translation>
    </message>
    <message>
        <source>將桌面返回原來狀況。按右鈕利用附加機能來返回</source>
        <translation>デスクトップを元の状態に戻します。右クリックで戻し方を選べます</translation>
    </message>
    <message>
        <source>註解  (&amp;H)</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>顯示註解（用右鈕能檢索項目）</source>
        <translation>ヘルプを表示します（右クリックで項目を検索）</translation>
    </message>
    <message>
        <source>結束(&amp;Q)</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>結束Morvent</source>
        <translation>Morvent を終了します</translation>
    </message>
</context>
<context>
    <name>morvent::TOptionsPage</name>
    <message>
        <source>不表示</source>
        <translation>表示しない</translation>
    </message>
    <message>
        <source>文字加色</source>
        <translation>文字に色を付ける</translation>
    </message>
    <message>
        <source>背景是實圓</source>
        <translation>塗りつぶした円</translation>
    </message>
    <message>
        <source>背景是圓圈</source>
        <translation>円で囲む</translation>
    </message>
    <message>
        <source>背景是四角形</source>
        <translation>塗りつぶした四角</translation>
    </message>
    <message>
        <source>背景是四角線</source>
        <translation>四角で囲む</translation>
    </message>
    <message>
        <source>文字加下線</source>
        <translation>下線を付ける</translation>
    </message>
    <message>
        <source>表示色</source>
        <translation>表示色</translation>
    </message>
    <message>
        <source>明亮的色</source>
        <translation>明るい配色</translation>
    </message>
    <message>
        <source>自動設定明亮的配色</source>
        <translation>明るい配色を自動で設定します</translation>
    </message>
    <message>
        <source>暗的色</source>
        <translation>暗い配色</translation>
    </message>
    <message>
        <source>自動設定暗的配色</source>
        <translation>暗い配色を自動で設定します</translation>
    </message>
    <message>
        <source>顯示時附加項目</source>
        <translation>表示オプション</translation>
    </message>
    <message>
        <source>選擇年的表示方法</source>
        <translation>年の表示方法を選びます</translation>
    </message>
    <message>
        <source>選擇月的表示方法</source>
        <translation>月の表示方法を選びます</translation>
    </message>
    <message>
        <source>選擇星期的表示方法</source>
        <translation>曜日の表示方法を選びます</translation>
    </message>
    <message>
        <source>選擇今天的表示方法</source>
        <translation>今日の表示方法を選びます</translation>
    </message>
    <message>
        <source>文字影子</source>
        <translation>文字の影</translation>
    </message>
    <message>
        <source>是否加上文字的影子</source>
        <translation>文字に影を付けるかどうか</translation>
    </message>
    <message>
        <source>星期變小點</source>
        <translation>曜日を小さく</translation>
    </message>
    <message>
        <source>將星期顯示小點（約60％）</source>
        <translation>曜日を小さく（約60%）表示します</translation>
    </message>
    <message>
        <source>日加框</source>
        <translation>日付に枠</translation>
    </message>
    <message>
        <source>將日加四角框</source>
        <translation>日付を四角い枠で囲みます</translation>
    </message>
    <message>
        <source>傾斜</source>
        <translation>傾き</translation>
    </message>
    <message>
        <source>月跟月銜接時的斜線的傾斜度（顯示方法唯一個月時是沒有意義）</source>
        <translation>月と月の境目の斜線の傾き（1か月表示のときは無効）</translation>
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
        <translation>曜日</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>星期天</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>星期天的色</source>
        <translation>日曜日の色</translation>
    </message>
    <message>
        <source>星期一～五</source>
        <translation>月～金曜日</translation>
    </message>
    <message>
        <source>星期一～五的色</source>
        <translation>月曜日～金曜日の色</translation>
    </message>
    <message>
        <source>星期六</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>星期六的色</source>
        <translation>土曜日の色</translation>
    </message>
    <message>
        <source>假日</source>
        <translation>休日</translation>
    </message>
    <message>
        <source>假日的色</source>
        <translation>休日の色</translation>
    </message>
    <message>
        <source>今天的顏色</source>
        <translation>今日の色</translation>
    </message>
    <message>
        <source>年,月</source>
        <translation>年・月</translation>
    </message>
    <message>
        <source>年跟月的色</source>
        <translation>年と月の色</translation>
    </message>
    <message>
        <source>文字影子的色</source>
        <translation>文字の影の色</translation>
    </message>
    <message>
        <source>加框</source>
        <translation>枠</translation>
    </message>
    <message>
        <source>加框日期的色</source>
        <translation>日付の枠の色</translation>
    </message>
</context>
<context>
    <name>morvent::TOtherPage</name>
    <message>
        <source>正常樣</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>橫向交互連接</source>
        <translation>横にずらす</translation>
    </message>
    <message>
        <source>縱向交互連接</source>
        <translation>縦にずらす</translation>
    </message>
    <message>
        <source>壁紙貼瓷磚樣格式</source>
        <translation>並べて表示の形式</translation>
    </message>
    <message>
        <source>將小壁紙顯示呈貼瓷磚樣時能發揮效果</source>
        <translation>小さな壁紙を並べて表示するときに効果があります</translation>
    </message>
    <message>
        <source>捷徑</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>スタートアップ</translation>
    </message>
    <message>
        <source>加上 -OnlyDraw附加項，自動登錄到Startup上</source>
        <translation>「-OnlyDraw」付きでスタートアップに登録します</translation>
    </message>
    <message>
        <source>桌面</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>在桌面上作捷徑</source>
        <translation>デスクトップにショートカットを作ります</translation>
    </message>
    <message>
        <source>不進行春分，秋分的自動計算</source>
        <translation>春分・秋分の日を自動計算しない</translation>
    </message>
    <message>
        <source>打鉤後就不會自動計算春分．秋分</source>
        <translation>チェックすると春分の日・秋分の日を自動で計算しません</translation>
    </message>
    <message>
        <source>顯示日本的國定假日</source>
        <translation>日本の祝日を表示する</translation>
    </message>
    <message>
        <source>打鉤後依照當年的法律將日本的國定假日（含補假）畫成假日顏色</source>
        <translation>チェックすると、その年の法律による日本の祝日（振替休日を含む）を休日の色で描きます</translation>
    </message>
    <message>
        <source>每天午夜更新</source>
        <translation>毎日深夜0時に更新</translation>
    </message>
    <message>
        <source>版本訊息      (&amp;A)</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>顯示有關此軟體的概要</source>
        <translation>このソフトの概要を表示します</translation>
    </message>
    <message>
        <source>選擇在哪一個螢幕上描畫月曆</source>
        <translation>カレンダーを描く画面を選びます</translation>
    </message>
    <message>
        <source>描畫月曆的螢幕(&amp;S)</source>
        <translation>カレンダーを描く画面(&amp;S)</translation>
    </message>
    <message>
        <source>主螢幕</source>
        <translation>メイン画面</translation>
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
        <translation>画面</translation>
    </message>
    <message>
        <source>・主螢幕</source>
        <translation>・メイン画面</translation>
    </message>
    <message>
        <source>%1（未連接，現在畫在主螢幕上）</source>
        <translation>%1（未接続、現在はメイン画面に描画）</translation>
    </message>
    <message>
        <source>登錄到Startup後，月曆會在登入時、過了午夜後及從休眠恢復後重新描繪</source>
        <translation>スタートアップに登録すると、カレンダーはログオン時、午前0時を過ぎた後、休止状態からの復帰後に描き直されます</translation>
    </message>
    <message>
        <source>登錄到Startup後，月曆會在登入時重新描繪。沒有執行中的systemd使用者管理程式，所以過了午夜後及從休眠恢復後不會重新描繪</source>
        <translation>スタートアップに登録すると、カレンダーはログオン時に描き直されます。systemd のユーザーマネージャーが動いていないため、午前0時を過ぎた後と休止状態からの復帰後には描き直されません</translation>
    </message>
    <message>
        <source>選擇放著 .ics 檔案的資料夾</source>
        <translation>.ics ファイルのあるフォルダーを選択</translation>
    </message>
    <message>
        <source>選擇 iCalendar 檔案</source>
        <translation>iCalendar ファイルを選択</translation>
    </message>
    <message>
        <source>iCalendar 檔案 (*.ics *.ical)</source>
        <translation>iCalendar ファイル (*.ics *.ical)</translation>
    </message>
    <message>
        <source>所有檔案 (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>我的行事曆</source>
        <translation>自分のカレンダー</translation>
    </message>
    <message>
        <source>畫在月曆上的 iCalendar 檔案及資料夾，有行程的日子用各自的顏色畫出</source>
        <translation>カレンダーに描く iCalendar ファイルとフォルダーです。予定のある日をそれぞれの色で描きます</translation>
    </message>
    <message>
        <source>加入檔案(&amp;I)…</source>
        <translation>ファイルを追加(&amp;I)…</translation>
    </message>
    <message>
        <source>選擇一個 iCalendar 檔案（.ics）加入清單</source>
        <translation>iCalendar ファイル（.ics）を選んで一覧に追加します</translation>
    </message>
    <message>
        <source>加入資料夾(&amp;L)…</source>
        <translation>フォルダーを追加(&amp;L)…</translation>
    </message>
    <message>
        <source>選擇一個放著 .ics 檔案的資料夾（例如 vdirsyncer 同步的資料夾）加入清單</source>
        <translation>.ics ファイルのあるフォルダー（vdirsyncer が同期するフォルダーなど）を選んで一覧に追加します</translation>
    </message>
    <message>
        <source>顏色(&amp;C)…</source>
        <translation>色(&amp;C)…</translation>
    </message>
    <message>
        <source>選擇畫出所選行事曆的行程日子的顏色</source>
        <translation>選んだカレンダーの予定のある日を描く色を選びます</translation>
    </message>
    <message>
        <source>移除(&amp;V)</source>
        <translation>削除(&amp;V)</translation>
    </message>
    <message>
        <source>從清單中移除所選的行事曆（檔案本身不會被刪除）</source>
        <translation>選んだカレンダーを一覧から外します（ファイルそのものは削除されません）</translation>
    </message>
    <message>
        <source>提醒今天的行程(&amp;N)</source>
        <translation>今日の予定を通知する(&amp;N)</translation>
    </message>
    <message>
        <source>打鉤後所選行事曆今天的行程會和特別日一起提醒</source>
        <translation>チェックすると、選んだカレンダーの今日の予定を特別な日と一緒に通知します</translation>
    </message>
    <message>
        <source>GNOME 行事曆 %1</source>
        <translation>GNOME カレンダー %1</translation>
    </message>
    <message>
        <source>%1（提醒）</source>
        <translation>%1（通知）</translation>
    </message>
    <message>
        <source>顏色 %1</source>
        <translation>色 %1</translation>
    </message>
    <message>
        <source>加入 GNOME 行事曆</source>
        <translation>GNOME カレンダーを追加</translation>
    </message>
    <message>
        <source>GNOME 行事曆(&amp;G)：</source>
        <translation>GNOME カレンダー(&amp;G)：</translation>
    </message>
    <message>
        <source>GNOME 行事曆</source>
        <translation>GNOME カレンダー</translation>
    </message>
    <message>
        <source>Evolution Data Server 中開啟的行事曆（GNOME 行事曆、Evolution 及線上帳號的行事曆）</source>
        <translation>Evolution Data Server で有効なカレンダー（GNOME カレンダー、Evolution、オンラインアカウントのカレンダー）</translation>
    </message>
    <message>
        <source>加入 GNOME 行事曆(&amp;G)…</source>
        <translation>GNOME カレンダーを追加(&amp;G)…</translation>
    </message>
    <message>
        <source>從 Evolution Data Server 開啟的行事曆（GNOME 行事曆、Evolution 及線上帳號的行事曆）中選一個加入清單</source>
        <translation>Evolution Data Server で有効なカレンダー（GNOME カレンダー、Evolution、オンラインアカウントのカレンダー）から一つ選んで一覧に追加します</translation>
    </message>
</context>
<context>
    <name>morvent::TSpecialdayForm</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>特別日的設定</source>
        <translation>特別な日の設定</translation>
    </message>
    <message>
        <source>その日付は存在しません！</source>
        <translation>その日付は存在しません！</translation>
    </message>
    <message>
        <source>すいません</source>
        <translation>すみません</translation>
    </message>
    <message>
        <source>まことに申し訳ありませんが「半角￥」は使えません。
削除させてもらいます。</source>
        <translation>申し訳ありませんが、半角の「\」（円記号）は使えません。
削除します。</translation>
    </message>
    <message>
        <source>對不起</source>
        <translation>すみません</translation>
    </message>
    <message>
        <source>真對不起，不能使用「半角￥」。
將刪除。</source>
        <translation>申し訳ありませんが、半角の「\」（円記号）は使えません。
削除します。</translation>
    </message>
    <message>
        <source>請輸入名字！</source>
        <translation>名前を入力してください。</translation>
    </message>
    <message>
        <source>只能登錄３０個特別日</source>
        <translation>特別な日は30件まで登録できます</translation>
    </message>
    <message>
        <source>特別日的新追加</source>
        <translation>特別な日の新規追加</translation>
    </message>
    <message>
        <source>已經有相同的名字登錄在上面</source>
        <translation>同じ名前がすでに登録されています</translation>
    </message>
    <message>
        <source>特別日的登錄名變更</source>
        <translation>特別な日の名前の変更</translation>
    </message>
    <message>
        <source>已經有相同的登錄名！</source>
        <translation>同じ名前がすでに登録されています。</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>「%1」刪除
好嗎？</source>
        <translation>「%1」を削除します。
よろしいですか？</translation>
    </message>
    <message>
        <source>新增加特別日嗎？</source>
        <translation>特別な日を新しく追加しますか？</translation>
    </message>
    <message>
        <source>%1年沒有%2這一天。</source>
        <translation>%1年には%2という日はありません。</translation>
    </message>
    <message>
        <source>今天是什日子？</source>
        <translation>今日は何の日？</translation>
    </message>
    <message>
        <source>今天 %1 是、
%2</source>
        <translation>今日 %1 は、
%2</translation>
    </message>
</context>
</TS>
