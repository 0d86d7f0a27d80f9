dosya_adi = "notlar.txt"
try:
    print("Dosya hazırlanıyor:", dosya_adi)
    sayi = int(input("Kaç satır? "))
    print(sayi, "satır okunacak")
except ValueError:
    print("Hatalı sayı")
finally:
    # her durumda çalışır
    print("Bitti")
