import random

random.seed(9)
harfler = "abcdefghijklmnopqrstuvwxyz0123456789"
sifre = ""
for i in range(8):
    sifre += random.choice(harfler)
print("Yeni şifreniz:", sifre)
print("Uzunluk:", len(sifre))
