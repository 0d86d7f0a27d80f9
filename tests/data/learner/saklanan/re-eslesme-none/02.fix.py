import re

eposta = input("E-posta adresiniz: ")
eslesme = re.search(r"@(\w+)\.com$", eposta)
if eslesme:
    print("E-posta sağlayıcınız:", eslesme.group(1))
else:
    print("Bu adres .com ile bitmiyor.")

ad = eposta.split("@")[0]
print("Kullanıcı adınız:", ad)
