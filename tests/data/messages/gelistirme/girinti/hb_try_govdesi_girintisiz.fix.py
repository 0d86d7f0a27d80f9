try:
    adet = int(input("Kaç kalem alacaksınız? "))
    print(f"Tutar: {adet * 7.5} TL")
except ValueError:
    print("Lütfen bir sayı yazın.")
