şifre = ""
while şifre != "açıl susam":
    şifre = input("Şifre: ")
print("Kapı açıldı!")
