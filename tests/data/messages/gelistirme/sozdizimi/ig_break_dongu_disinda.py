deneme = 0
while deneme < 3:
    sifre = input("Şifreyi girin: ")
    deneme += 1
if sifre == "1234":
    print("Giriş başarılı!")
    break
print(f"Yanlış şifre. Kalan hak: {3 - deneme}")
