import random

random.seed(42)
gizli = random.randint(1, 100)
print("1 ile 100 arasında bir sayı tuttum. 5 hakkın var.")
for hak in range(5):
    tahmin = int(input("Tahmininiz: "))
    if tahmin == gizli:
        print("Bildiniz!")
        break
    elif tahmin < gizli:
        print("Daha büyük bir sayı deneyin.")
    else:
        print("Daha küçük bir sayı deneyin.")
print("Tuttuğum sayı:", gizli)
