import random

random.seed(42)
gizli = random.randint(1, 20)
print("1 ile 20 arasında bir sayı tuttum. 3 hakkın var.")

bildi = False
for hak in range(3):
    tahmin = int(input("Tahmin: "))
    if tahmin == gizli:
        print("Bildin!")
        bildi = True
        break
    elif tahmin < gizli:
        print("Daha büyük bir sayı dene.")
    else:
        print("Daha küçük bir sayı dene.")

if not bildi:
    print("Hakkın bitti. Tuttuğum sayı", gizli, "idi.")
