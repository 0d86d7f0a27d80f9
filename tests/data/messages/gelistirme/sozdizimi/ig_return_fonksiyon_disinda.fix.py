def kare_al(sayi):
    sonuc = sayi * sayi
    return sonuc

while True:
    try:
        n = int(input("Bir sayı girin: "))
        break
    except ValueError:
        print("Hatalı giriş!")
print(f"{n} sayısının karesi {kare_al(n)}")
