cevap = "1"
while cevap != "0":
    cevap = input("Sayı (çıkış için 0): ")
    if int(cevap) == 0:
        print("Çıkılıyor")
