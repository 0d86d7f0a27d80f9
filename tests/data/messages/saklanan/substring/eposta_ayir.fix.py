eposta = "ali.kaya@okul.edu.tr"
kullanici = eposta[:eposta.index("@")]
print("Kullanıcı:", kullanici)
