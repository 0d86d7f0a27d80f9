adres = "a" * 70 + ".com"
print(adres.encode("idna"))
