import re

eposta = input("E-posta adresiniz: ")
eslesme = re.search(r"@(\w+)\.com$", eposta)
print("E-posta sağlayıcınız:", eslesme.group(1))

ad = eposta.split("@")[0]
print("Kullanıcı adınız:", ad)
