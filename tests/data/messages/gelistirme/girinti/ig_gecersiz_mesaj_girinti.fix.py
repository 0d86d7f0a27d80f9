while True:
    cevap = input("Devam etmek istiyor musunuz? (e/h): ")
    if cevap in ("e", "h"):
        break
    print("Lütfen sadece e veya h girin.")
if cevap == "e":
    print("Devam ediliyor...")
else:
    print("Program sonlandı.")
