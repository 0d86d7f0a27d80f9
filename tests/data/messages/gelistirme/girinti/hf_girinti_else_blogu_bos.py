sifre = input("Şifre: ")
if len(sifre) >= 8:
    print("Şifre kabul edildi.")
else:
print("Şifre en az 8 karakter olmalı.")
print("Girdiğin uzunluk:", len(sifre))
