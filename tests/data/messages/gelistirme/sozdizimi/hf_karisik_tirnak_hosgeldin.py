kullanici = input("Kullanıcı adı: ")
if kullanici == "admin":
    print("Yönetici paneline hoş geldin')
else:
    print("Hoş geldin", kullanici)
print("Oturum açıldı.")
