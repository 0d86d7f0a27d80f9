def kare_al(x):
        sonuç = x * x
        return sonuç

print(kare_al(5))
