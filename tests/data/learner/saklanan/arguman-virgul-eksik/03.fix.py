def yildiz_ucgeni(adet):
    for i in range(1, adet + 1):
        print("*" * i)


def kare_ciz(kenar):
    for i in range(kenar):
        print("# " * kenar)


print("Üçgen:")
yildiz_ucgeni(4)
print("Kare:")
kare_ciz(3)
