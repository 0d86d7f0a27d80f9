sayac = 0

def hatali_giris():
    global sayac
    sayac += 1
    print(f"Hatalı giriş sayısı: {sayac}")

while True:
    try:
        sayi = int(input("Tam sayı girin: "))
        break
    except ValueError:
        hatali_giris()
print(f"Girilen sayı: {sayi}, toplam hata: {sayac}")
