def us_al(taban, us=2):
    sonuc = 1
    for i in range(us):
        sonuc = sonuc * taban
        print(i + 1, ". adım:", sonuc)
    return sonuc

t = int(input("Taban: "))
print("Karesi:", us_al(t))
print("Küpü:", us_al(t, us=3))
