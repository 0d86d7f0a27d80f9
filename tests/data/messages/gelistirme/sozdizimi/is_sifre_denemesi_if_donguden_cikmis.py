deneme = 0
while deneme < 3:
    sifre = input("Şifre: ")
    deneme += 1
if sifre == "python123":
    print("Giriş başarılı!")
    break
print("Program bitti.")
