import io, sys
sys.stdin = io.StringIO("17\n")
yas = input("Yaşın? ")
if yas >= 18:
    print("Oy verebilirsin")
