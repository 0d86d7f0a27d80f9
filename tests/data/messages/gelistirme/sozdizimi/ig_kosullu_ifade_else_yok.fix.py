def tek_mi_cift_mi(n):
    sonuc = "çift" if n % 2 == 0 else "tek"
    return sonuc

while True:
    try:
        n = int(input("Bir sayı: "))
        break
    except ValueError:
        print("Sayı girin.")
print(f"{n} bir {tek_mi_cift_mi(n)} sayıdır.")
