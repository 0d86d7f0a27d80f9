def us_al(taban, us):
    if us == 0:
        return 1
    return taban * us_al(taban, us - 1)


print("2 üzeri 10 =", us_al(2, 10))
print("3 üzeri 4 =", us_al(3, 4))
print("5 üzeri 0 =", us_al(5, 0))
print("Herhangi bir sayının 0. kuvveti 1'dir.")
