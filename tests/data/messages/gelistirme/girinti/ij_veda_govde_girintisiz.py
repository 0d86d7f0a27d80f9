def selam_ver(isim, unvan=""):
    print("Merhaba", unvan, isim)

def veda_et(isim):
print("Güle güle", isim)

ad = input("İsim: ")
selam_ver(ad, unvan="Sayın")
veda_et(ad)
