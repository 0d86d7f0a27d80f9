def us(taban, kuvvet):
    if kuvvet == 0:
        return 1
    return taban * us(taban, kuvvet - 1)

t = int(input("Taban: "))
k = int(input("Kuvvet: "))
print(t, "üssü", k, "=", us(t, k))
