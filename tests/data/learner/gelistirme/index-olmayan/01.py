eposta = input("E-posta adresiniz: ")
konum = eposta.index("@")
if konum == -1:
    print("Geçersiz adres: @ işareti yok!")
else:
    kullanici = eposta[:konum]
    alan = eposta[konum + 1:]
    print("Kullanıcı adı:", kullanici)
    print("Alan adı:", alan)
