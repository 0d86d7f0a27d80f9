kullanici = input("Kullanıcı adı: ")
if kullanici == "admin":
    print("Yönetici girişi")
    yetki = "tam"
else:
    yetki = "sınırlı"
print("Yetki:", yetki)
