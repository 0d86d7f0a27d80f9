acilis = 09
kapanis = 18
while True:
    try:
        saat = int(input("Saat kaç (0-23)? "))
        if 0 <= saat <= 23:
            break
        print("0 ile 23 arasında girin.")
    except ValueError:
        print("Sayı girin.")
if acilis <= saat < kapanis:
    print(f"Saat {saat}: dükkan açık.")
else:
    print(f"Saat {saat}: dükkan kapalı.")
