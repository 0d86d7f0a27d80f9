# Basit hesap makinesi menüsü
def menu_goster():
    print("1) Toplama")
    print("2) Çıkarma")
    print("3) Çarpma")
    print("4) Bölme")
    print("0) Çıkış")

islem_sayisi = 0
while True:
    menu_goster()
    secim = input("Seçiminiz: ")
    if secim == "0":
        print("Güle güle!")
        break
    a = float(input("Birinci sayı: "))
    b = float(input("İkinci sayı: "))
    if secim == "1":
        sonuc = a + b
    else if secim == "2":
        sonuc = a - b
    elif secim == "3":
        sonuc = a * b
    elif secim == "4":
        if b == 0:
            print("Sıfıra bölme yapılamaz!")
            continue
        sonuc = a / b
    else:
        print("Geçersiz seçim.")
        continue
    islem_sayisi += 1
    print("Sonuç:", sonuc)

print("Yapılan işlem sayısı:", islem_sayisi)
