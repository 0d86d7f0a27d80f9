def us(taban, kuvvet):
    if kuvvet == 0:
        return 1
    return taban * us(taban, kuvvet - 1)


print("2 üzeri 10 =", us(2, 10))
print("3 üzeri 4 =", us(3, 4))
