giris = int(input("Bir sayı girin: "))
if giris.isdigit():
    sayi = int(giris)
    print(f"{sayi} sayısının karesi {sayi ** 2}")
else:
    print("Lütfen sadece rakam girin.")
