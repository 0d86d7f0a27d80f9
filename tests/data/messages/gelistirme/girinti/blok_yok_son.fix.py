def bos():
    pass
